#include "truck/configure/suspension_fit.h"

#include "platform/physics.h"
#include "truck/configure/steps.h"
#include "truck/suspension_model.h"
#include "truck/wheel_model.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kSeatingHeight = 1;  ///< How far above a joint the search for the ground starts, m.

class SuspensionFit {
public:
    SuspensionFit(TruckMainSlave& truck, FrontOrRear side);

    void Run(LayerMask ground);

private:
    bool IsSolid() const { return model.suspensionJoints.size() == 1; }
    std::optional<float> FormerHeight() const;
    void ShowOnlyChosenModel() const;
    void Lower() const;
    void FitSolidAxle() const;
    void FitIndependentArm(const SuspensionJoint& arm) const;
    void StretchAxle() const;
    void Settle(const SuspensionJoint& joint, std::optional<float> formerHeight, LayerMask ground) const;

    TruckMainSlave& truck;
    FrontOrRear side;
    SuspensionModel& model;
    Handle<WheelModel> left;
    Handle<WheelModel> right;
    float lift;           ///< m.
    int widthInches;      ///< More on each side.
    float halfTireWidth;  ///< m.
};

SuspensionFit::SuspensionFit(TruckMainSlave& truck, FrontOrRear side)
    : truck(truck), side(side), model(truck.ActiveSuspension(side)) {
    const CurrentSuspensionOption& option = truck.suspensionOption;
    const SuspensionOptions& lists = model.suspensionOptions;
    lift = lists.lifts.at(OfEnd(side, option.frontLiftIndex, option.rearLiftIndex)) * kInchesToUnits;
    widthInches = lists.widths.at(OfEnd(side, option.frontWidthIndex, option.rearWidthIndex));
    halfTireWidth = truck.wheelOptions.widths.at(truck.wheelOption.widthIndex) * kInchesToUnits / 2;

    const bool isFront = side == FrontOrRear::Front;
    for (const Handle<WheelModel>& wheel : truck.wheels) {
        if (wheel->corner == (isFront ? Corner::FrontLeft : Corner::RearLeft)) left = wheel;
        if (wheel->corner == (isFront ? Corner::FrontRight : Corner::RearRight)) right = wheel;
    }
}

void SuspensionFit::Run(LayerMask ground) {
    const std::optional<float> formerHeight = FormerHeight();

    // A joint takes its rest pose when its node is activated, so it is moved while that is off.
    ShowOnlyChosenModel();
    Lower();
    if (IsSolid()) {
        FitSolidAxle();
    } else {
        for (const SuspensionJoint& arm : model.suspensionJoints) FitIndependentArm(arm);
    }
    for (const Handle<WheelModel>& wheel : {left, right}) wheel->wheel->verticalTireStiffness = model.tireStiffness;
    StretchAxle();
    model.GetNode().SetActive(true);
    model.SetSuspensionStopsStarting();
    truck.NoteRestPoses(side);

    if (!truck.GetNode().IsActiveInHierarchy()) return;
    for (const SuspensionJoint& joint : model.suspensionJoints) Settle(joint, formerHeight, ground);
}

/// Of the middle between the two hubs, in the truck's frame.
std::optional<float> SuspensionFit::FormerHeight() const {
    if (!OfEnd(side, truck.isFrontSuspensionLoaded, truck.isRearSuspensionLoaded)) return {};
    const Vector3 middle = (left->wheel->GetNode().Position() + right->wheel->GetNode().Position()) / 2.0f;
    return truck.GetNode().InverseTransformPoint(middle).y;
}

void SuspensionFit::ShowOnlyChosenModel() const {
    for (const Handle<SuspensionModel>& other : truck.Suspensions(side)) {
        other->GetNode().SetActive(false);
        if (other->model) other->model->SetActive(other == model);
    }
}

void SuspensionFit::Lower() const {
    model.GetNode().SetLocalPose(model.originalPos - kUp * lift, Euler(0, SuspensionModel::kYaw, 0));
    if (!model.suspensionBaseModelBone) return;
    Vector3 base = model.originalsuspensionBaseModelBonePos;
    base.y = (base.y - lift) * model.suspensionBaseModelAdsjustment + model.suspensionBaseModelAddition;
    model.suspensionBaseModelBone->SetLocalPosition(base);
}

void Hang(Wheel& wheel, Node& parent, Vector3 position, Quaternion rotation) {
    wheel.GetNode().SetParent(parent, /*keepWorldPose=*/false);
    wheel.GetNode().SetLocalPose(position, rotation);
}

void SuspensionFit::FitSolidAxle() const {
    for (const Handle<WheelModel>& wheel : {left, right}) {
        const float stock = wheel->originalPos.z;
        const float z = stock + Sign(stock) * (halfTireWidth + widthInches * kInchesToUnits);
        Hang(*wheel->wheel, model.GetNode(), {0, 0, z}, Euler(0, -SuspensionModel::kYaw, 0));
    }
}

void SuspensionFit::FitIndependentArm(const SuspensionJoint& arm) const {
    Node& node = arm.configurableJoint->GetNode();
    node.SetLocalPose(arm.pos, arm.rot);
    if (node.name != "Left" && node.name != "Right") return;
    const bool isLeft = node.name == "Left";
    const float outwards = isLeft ? -1 : 1;
    const float spread = outwards * widthInches * kInchesToUnits;

    IfsAdjustment& bone = *arm.ifs;
    if (side != FrontOrRear::Front && model.shouldStretchInstead) {
        (isLeft ? model.leftStretch : model.rightStretch)->SetLocalScale({model.stretchAmount * widthInches, 1, 1});
        bone.GetNode().SetLocalPosition(kRight * spread);
    } else {
        node.SetLocalPosition(arm.pos + kForward * spread);
    }

    const WheelModel& wheel = isLeft ? *left : *right;
    const float tire = halfTireWidth * (wheel.hasHalfWidthTires ? 0.5f : 1);
    Vector3 position = bone.position;
    position.y = position.y * tire + std::abs(wheel.originalPos.y) + outwards * tire;
    Hang(*wheel.wheel, bone.GetNode(), position, Euler(0, 0, bone.rotationAdjustment));
    bone.wheel = wheel.wheel->GetNode();
}

void SuspensionFit::StretchAxle() const {
    if (!model.axle) return;
    const float track = Distance(left->GetNode().Position(), right->GetNode().Position());
    model.axle->SetLocalScale({track * model.widthRatio * model.axleMultiplier, 1, 1});
}

/// Puts the wheels back where they stood, so the springs raise the body to its new height instead
/// of the tyres starting in the ground.
void SuspensionFit::Settle(const SuspensionJoint& joint, std::optional<float> formerHeight, LayerMask ground) const {
    const Node& root = truck.GetNode();
    Node& node = joint.configurableJoint->GetNode();
    const float restHeight = root.InverseTransformPoint(node.Position()).y;
    float rise = formerHeight.value_or(restHeight) - restHeight;
    if (!IsSolid()) {
        const float radius = left->wheel->radius;
        const Vector3 above = node.Position() + kUp * kSeatingHeight;
        if (const auto hit = Physics::Raycast(above, -kUp, kSeatingHeight + radius, ground, Triggers::Ignore)) {
            rise = hit->point.y + radius - node.Position().y;
        }
    }
    const JointAxis& travel = joint.configurableJoint->linear[1];
    node.SetPosition(node.Position() + root.Up() * Clamp(rise, 0, travel.max));
    node.GetComponent<Rigidbody>()->SetVelocity(truck.body->PointVelocity(node.Position()));
}

}  // namespace

void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground) {
    SuspensionFit(truck, side).Run(ground);
    OfEnd(side, truck.isFrontSuspensionLoaded, truck.isRearSuspensionLoaded) = true;
    truck.body->WakeUp();
}

}  // namespace quib
