#include "controls/hud/gauges.h"

#include "controls/own_truck.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr float kSideViewDistance = 5;  ///< m.

}  // namespace

void Compass::Update() {
    if (const Handle<Node> truck = OwnTruck())
        GetNode().SetLocalEulerAngles({0, truck->EulerAngles().y, 0});
}

void Inclinometer::Update() {
    if (const Handle<Node> truck = OwnTruck())
        GetNode().SetLocalEulerAngles({2 * truck->EulerAngles().x, 0, 0});
}

void InclinometerCamera::Update() {
    if (!target) return;
    const Quaternion across = Euler(0, target->EulerAngles().y - 90, 0);
    GetNode().SetPose(target->Position() - across * kForward * kSideViewDistance, across);
}

void Tach3D::Update() {
    if (!drivetrain) return;
    const float angle = tachoMeterNeedleAngle + drivetrain->rpm * std::max(RPMFactor, 0.0f) / 10;
    tachoMeterNeedleNode->SetLocalEulerAngles({90, -angle, 0});
}

}  // namespace quib
