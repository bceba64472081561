/*
 * Each physics step compares the body's height with the one SetStarting stored, and corrects it
 * only below that height or more than yMaxCompression above it.
 */
#include "vehicle/chassis/suspension_stops.h"

#include "platform/scene.h"

namespace quib {

void SuspensionStops::SetStarting() {
    body = GetComponent<Rigidbody>();
    chassis = GetComponent<ConfigurableJoint>()->connectedBody;
    startingPosition = GetNode().LocalPosition();
    isOn = true;
}

void SuspensionStops::FixedUpdate() {
    // Testing isOn first matters: body is not set until SetStarting has run.
    if (!isOn || !IsSuspensionLoaded(frontOrRear) || body->IsSleeping()) return;
    const float travel = GetNode().LocalPosition().y - startingPosition.y;
    if (travel < 0) {
        HoldAtDroopStop(*GetNode().Parent());
    } else if (travel > yMaxCompression) {
        PushFromBumpStop(*GetNode().Parent());
    }
}

void SuspensionStops::HoldAtDroopStop(const Node& parent) {
    const Vector3 stop = parent.TransformPoint(startingPosition);
    const Vector3 gap = stop - GetNode().Position();
    const Vector3 velocity = body->Velocity();
    const Vector3 drooping = Project(velocity - chassis->PointVelocity(stop), parent.Up());
    // The gap points up and the default multiplier is negative, so the chassis is pushed down. It
    // must be measured before SetPosition closes it.
    chassis->AddForceAtPosition(gap * chassis->Mass() * body->Mass() * multiplierStarting, stop);
    GetNode().SetPosition(stop);
    // Only motion along the parent's up axis relative to the chassis is removed; sideways motion
    // stays.
    body->SetVelocity(velocity - drooping);
}

void SuspensionStops::PushFromBumpStop(const Node& parent) {
    constexpr float kOvershoot = 0.01f;
    const Vector3 stop =
        parent.TransformPoint(startingPosition + kUp * (yMaxCompression - kOvershoot));
    const Vector3 push = (stop - GetNode().Position()) * body->Mass();
    body->AddForceAtPosition(push * multiplierBump, stop);
    chassis->AddForceAtPosition(push * chassis->Mass() * multiplierBumpParent, stop);
}

}  // namespace quib
