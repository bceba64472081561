#include "truck/configure/suspension_fit.h"

#include "platform/physics.h"
#include "truck/configure/steps.h"
#include "truck/configure/suspension_shape.h"
#include "truck/suspension_model.h"
#include "truck/wheel_model.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kSeatingHeight = 1;  ///< How far above a joint the search for the ground starts, m.

/// Of the middle between the two hubs, in the truck's frame.
float HubHeight(const Node& root, const SuspensionShape& shape) {
    const Vector3 sum =
        shape.left->wheel->GetNode().Position() + shape.right->wheel->GetNode().Position();
    return root.InverseTransformPoint(sum / 2.0f).y;
}

/// Raises a sprung body from its rest pose by as much as its joint lets it go, at the chassis'
/// own speed there; beyond that the solver would throw it back.
void Compress(const ConfigurableJoint& joint, float rise, const Rigidbody& chassis) {
    Node& node = joint.GetNode();
    node.SetPosition(node.Position() +
                     chassis.GetNode().Up() * Clamp(rise, 0, joint.linear[1].max));
    node.GetComponent<Rigidbody>()->SetVelocity(chassis.PointVelocity(node.Position()));
}

}  // namespace

void SetWheelPositionRaycast(Node& wheelJoint, float tireRadius, LayerMask ground) {
    const Vector3 above = wheelJoint.Position() + kUp * kSeatingHeight;
    if (const auto hit =
            Physics::Raycast(above, -kUp, kSeatingHeight + tireRadius, ground, Triggers::Ignore)) {
        wheelJoint.SetPosition(hit->point + kUp * tireRadius);
    }
}

void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground) {
    const Node& root = truck.GetNode();
    const SuspensionModel& model = truck.ActiveSuspension(side);
    const SuspensionShape shape(side, truck.Suspensions(side), truck.wheels, truck.suspensionOption,
                                truck.wheelOptions.widths.at(truck.wheelOption.widthIndex));
    // The wheels go back to the height at which they stood, so that the springs take the body to
    // its new height instead of the tyres starting in the ground.
    const float startYPos = HubHeight(root, shape);
    shape.Apply();
    for (const Handle<WheelModel>& wheel : {shape.left, shape.right})
        wheel->wheel->verticalTireStiffness = model.tireStiffness;
    model.SetSuspensionStopsStarting();
    truck.NoteRestPoses(side);
    const bool wasLoaded = std::exchange(
        OfEnd(side, truck.isFrontSuspensionLoaded, truck.isRearSuspensionLoaded), true);
    // The first fit is of the truck as it was built, whose wheels stood nowhere yet; and an
    // inactive joint would take the old height as its rest pose when it is next shown.
    if (!wasLoaded || !root.IsActiveInHierarchy()) return;

    const float rise = startYPos - HubHeight(root, shape);
    const float tireRadius = truck.wheelOptions.heights.at(truck.wheelOption.heightIndex) *
                             kInchesToUnits / WheelModel::kTireVisualMultiplier;
    const bool keepsStretchedJoints = side != FrontOrRear::Front && model.shouldStretchInstead;
    for (const SuspensionJoint& record : model.suspensionJoints) {
        const ConfigurableJoint& joint = *record.configurableJoint;
        Node& node = joint.GetNode();
        const Vector3 rest = node.Position();
        if (!keepsStretchedJoints) Compress(joint, rise, *truck.body);
        if (shape.IsSolid()) continue;
        // The seat counts from the rest pose, so that it too stays within the joint's range.
        SetWheelPositionRaycast(node, tireRadius, ground);
        const float seat = Dot(node.Position() - rest, truck.body->GetNode().Up());
        node.SetPosition(rest);
        Compress(joint, seat, *truck.body);
    }
    truck.body->WakeUp();
}

float GetSuspensionLiftAmount(const TruckMainSlave& truck, FrontOrRear side) {
    const CurrentSuspensionOption& option = truck.suspensionOption;
    const SuspensionModel& model = truck.ActiveSuspension(side);
    const int index = OfEnd(side, option.frontLiftIndex, option.rearLiftIndex);
    return model.originalPos.y - model.suspensionOptions.lifts.at(index) * kInchesToUnits;
}

bool IsIFS(const TruckMainSlave& truck, FrontOrRear side) {
    return truck.ActiveSuspension(side).isIFS;
}

}  // namespace quib
