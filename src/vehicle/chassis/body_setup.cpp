/*
 * Adjusts joints and the spin limit once at the start, and sets a node upright again on request.
 */
#include "vehicle/chassis/body_setup.h"

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace quib {

void NormalizeMass::Apply(Node& root) {
    for (const auto& joint : root.GetComponentsInChildren<ConfigurableJoint>(Search::All)) {
        // A joint without a connected body has no second mass to compare.
        if (!joint->connectedBody) continue;
        // A 50 kg part joined to a 1000 kg body gets 20. Masses are read once, so Apply must run
        // again if they change.
        joint->massScale = joint->connectedBody->Mass() / joint->GetComponent<Rigidbody>()->Mass();
        joint->connectedMassScale = 1;
    }
}

void TurnOffMaxAngularVelocity::Start() {
    GetComponent<Rigidbody>()->maxAngularVelocity = 10000;
}

void Reset::Start() {
    rotation = GetNode().Rotation();
}

void Reset::Update() {
    constexpr float kLift = 3;
    // Lifts from where the node is now; only the rotation comes from the start.
    if (Input::GetButtonDown("Reset"))
        GetNode().SetPose(GetNode().Position() + kUp * kLift, rotation);
}

}  // namespace quib
