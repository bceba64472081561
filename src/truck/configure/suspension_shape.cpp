/*
 * Builds the rest geometry of one end of a truck from its options. The constructor turns the
 * option indices into a suspension model, a lift and widths, and picks that end's two wheels.
 * Apply then switches the models, lowers the chosen one, hangs the wheels on it and stretches the
 * axle between them. Poses are set from stored stock values and never from the current ones, so
 * applying twice gives the same shape.
 */
#include "truck/configure/suspension_shape.h"

#include "truck/configure/steps.h"
#include "truck/suspension_model.h"
#include "truck/wheel_model.h"

namespace quib {
namespace {

// Moves the hub, which is the wheel's parent, so the wheel keeps its own pose within it.
void Hang(const WheelModel& wheel, Node& parent, Vector3 position, Quaternion rotation) {
    Node& hub = *wheel.GetNode().Parent();
    hub.SetParent(parent, /*keepWorldPose=*/false);
    hub.SetLocalPose(position, rotation);
}

}  // namespace

// `model` is picked out of `models`, so the header has to declare `models` first.
SuspensionShape::SuspensionShape(FrontOrRear side, std::span<const Handle<SuspensionModel>> choices,
                                 std::span<const Handle<WheelModel>> wheels,
                                 const CurrentSuspensionOption& option, float tireWidth)
    : side(side),
      models(choices.begin(), choices.end()),
      model(*models.at(OfEnd(side, option.frontSuspTypeIndex, option.rearSuspTypeIndex))) {
    // The indices count in the chosen model's own lists, and `at` throws for one out of range.
    const SuspensionOptions& lists = model.suspensionOptions;
    lift =
        lists.lifts.at(OfEnd(side, option.frontLiftIndex, option.rearLiftIndex)) * kInchesToUnits;
    widthInches = lists.widths.at(OfEnd(side, option.frontWidthIndex, option.rearWidthIndex));
    halfTireWidth = tireWidth * kInchesToUnits / 2;

    const bool isFront = side == FrontOrRear::Front;
    for (const Handle<WheelModel>& wheel : wheels) {
        if (wheel->corner == (isFront ? Corner::FrontLeft : Corner::RearLeft)) left = wheel;
        if (wheel->corner == (isFront ? Corner::FrontRight : Corner::RearRight)) right = wheel;
    }
}

bool SuspensionShape::IsSolid() const {
    return model.suspensionJoints.size() == 1;
}

void SuspensionShape::Apply() const {
    // A joint takes its rest pose when its node is activated, so it is moved while that is off.
    for (const Handle<SuspensionModel>& other : models) {
        // The chosen one goes off too, and comes back on only when everything is fitted.
        other->GetNode().SetActive(false);
        if (other->model) other->model->SetActive(other == model);
    }
    Lower();
    if (IsSolid()) {
        FitSolidAxle();
    } else {
        for (const SuspensionJoint& arm : model.suspensionJoints) FitIndependentArm(arm);
    }
    // Measures the distance between the wheels, so it has to follow their hanging.
    StretchAxle();
    model.GetNode().SetActive(true);
}

void SuspensionShape::Lower() const {
    model.GetNode().SetLocalPose(model.originalPos - kUp * lift,
                                 Euler(0, SuspensionModel::kYaw, 0));
    if (!model.suspensionBaseModelBone) return;
    Vector3 base = model.originalsuspensionBaseModelBonePos;
    // With a base of 0.5, lift 0.1, factor 2 and addition 0.05, y becomes (0.5 - 0.1) * 2 + 0.05 =
    // 0.85.
    base.y =
        (base.y - lift) * model.suspensionBaseModelAdsjustment + model.suspensionBaseModelAddition;
    model.suspensionBaseModelBone->SetLocalPosition(base);
}

void SuspensionShape::FitSolidAxle() const {
    for (const Handle<WheelModel>& wheel : {left, right}) {
        const float stock = wheel->originalPos.z;
        // The sign makes both wheels move outwards: stock -0.8, half a tyre of 0.15 and 2 inches
        // (0.05 m) give -1.0.
        const float z = stock + Sign(stock) * (halfTireWidth + widthInches * kInchesToUnits);
        // The opposite yaw cancels the one that Lower gave the model.
        Hang(*wheel, model.GetNode(), {0, 0, z}, Euler(0, -SuspensionModel::kYaw, 0));
    }
}

void SuspensionShape::FitIndependentArm(const SuspensionJoint& arm) const {
    Node& node = arm.configurableJoint->GetNode();
    node.SetLocalPose(arm.pos, arm.rot);
    if (node.name != "Left" && node.name != "Right") return;
    const bool isLeft = node.name == "Left";
    const float outwards = isLeft ? -1 : 1;
    const float spread = outwards * widthInches * kInchesToUnits;

    IfsAdjustment& bone = *arm.ifs;
    if (side != FrontOrRear::Front && model.shouldStretchInstead) {
        (isLeft ? model.leftStretch : model.rightStretch)
            ->SetLocalScale({model.stretchAmount * widthInches, 1, 1});
        bone.GetNode().SetLocalPosition(kRight * spread);
    } else {
        node.SetLocalPosition(arm.pos + kForward * spread);
    }

    const WheelModel& wheel = isLeft ? *left : *right;
    const float tire = halfTireWidth * (wheel.hasHalfWidthTires ? 0.5f : 1);
    Vector3 position = bone.position;
    // The bone's y is a factor of the half tyre, not a length: 0.5 with a half tyre of 0.15 and a
    // stock 0.2 gives 0.125 on the left and 0.425 on the right.
    position.y = position.y * tire + std::abs(wheel.originalPos.y) + outwards * tire;
    Hang(wheel, bone.GetNode(), position, Euler(0, 0, bone.rotationAdjustment));
    bone.wheel = wheel.GetNode().Parent();
}

void SuspensionShape::StretchAxle() const {
    if (!model.axle) return;
    const float track = Distance(left->GetNode().Position(), right->GetNode().Position());
    model.axle->SetLocalScale({track * model.widthRatio * model.axleMultiplier, 1, 1});
}

}  // namespace quib
