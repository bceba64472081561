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

/// How far a joint must rise for a tyre on it to clear the ground; nothing if it already does.
std::optional<float> RiseToClear(const Node& joint, float radius, LayerMask ground) {
    const Vector3 above = joint.Position() + kUp * kSeatingHeight;
    const auto hit =
        Physics::Raycast(above, -kUp, kSeatingHeight + radius, ground, Triggers::Ignore);
    return hit ? std::optional(kSeatingHeight + radius - hit->distance) : std::nullopt;
}

void Compress(const ConfigurableJoint& joint, float rise, const Rigidbody& chassis) {
    Node& node = joint.GetNode();
    const float travel = joint.linear[1].max;
    node.SetPosition(node.Position() + chassis.GetNode().Up() * Clamp(rise, 0, travel));
    node.GetComponent<Rigidbody>()->SetVelocity(chassis.PointVelocity(node.Position()));
}

}  // namespace

void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground) {
    const Node& root = truck.GetNode();
    const SuspensionModel& model = truck.ActiveSuspension(side);
    const SuspensionShape shape(side, truck.Suspensions(side), truck.wheels, truck.suspensionOption,
                                truck.wheelOptions.widths.at(truck.wheelOption.widthIndex));
    const float formerHeight = HubHeight(root, shape);
    shape.Apply();
    for (const Handle<WheelModel>& wheel : {shape.left, shape.right})
        wheel->wheel->verticalTireStiffness = model.tireStiffness;
    model.SetSuspensionStopsStarting();
    truck.NoteRestPoses(side);
    const bool wasLoaded = std::exchange(
        OfEnd(side, truck.isFrontSuspensionLoaded, truck.isRearSuspensionLoaded), true);
    if (!wasLoaded || !root.IsActiveInHierarchy()) return;

    // The wheels go back to where they stood, so that the springs raise the body to its new height
    // instead of the tyres starting in the ground.
    const float rise = formerHeight - HubHeight(root, shape);
    for (const SuspensionJoint& record : model.suspensionJoints) {
        const ConfigurableJoint& joint = *record.configurableJoint;
        const std::optional<float> seat =
            shape.IsSolid() ? std::nullopt
                            : RiseToClear(joint.GetNode(), shape.left->wheel->radius, ground);
        Compress(joint, seat.value_or(rise), *truck.body);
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
