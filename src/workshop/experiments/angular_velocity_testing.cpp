/*
 * Queues the local body's rotation and spin in each physics step, and steers the remote body by
 * the entry that is `lagFrames` steps old. Both handles must be set before Start.
 */
#include "workshop/experiments/angular_velocity_testing.h"

#include "platform/clock.h"
#include "platform/random.h"

namespace quib {

void AngularVelocityTesting::AddTorque() {
    localRB->AddTorque(5.0f * Random::Shared().OnUnitSphere());
}

void AngularVelocityTesting::Start() {
    localRB->AddTorque(kRight);
    // Raises the limit on both alike, so that neither has its spin cut short.
    localRB->maxAngularVelocity = remoteRB->maxAngularVelocity = 1000;
}

void AngularVelocityTesting::FixedUpdate() {
    underWay.push({localRB->Rotation(), localRB->AngularVelocity()});
    // With a lag of 10 the first sample comes out on the eleventh step; until then the remote body
    // is left alone.
    if (underWay.size() <= lagFrames) return;
    const Sample sample = underWay.front();
    underWay.pop();
    // The correction on trial: it takes the two triples of Euler angles for directions.
    const Quaternion turn = FromToRotation(ToEuler(remoteRB->Rotation()), ToEuler(sample.rotation));
    remoteRB->SetAngularVelocity(ToEuler(turn) * Time::fixedStep + sample.angularVelocity);
}

}  // namespace quib
