/*
 * Turns tyre and rim sizes into bone scales, with width on X and height on Y and Z. Each setter
 * keeps the axes it doesn't own, so sizes can be shown in any order.
 */
#include "truck/wheel_model.h"

#include "platform/scene/node.h"

namespace quib {
namespace {

void SetBoneWidth(const Handle<Node>& bone, float scale) {
    if (bone) bone->SetLocalScale({scale, bone->LocalScale().y, bone->LocalScale().z});
}

void SetBoneHeight(const Handle<Node>& bone, float scale) {
    if (bone) bone->SetLocalScale({bone->LocalScale().x, scale, scale});
}

}  // namespace

// Tyre and rim widen together. 14 inches over the model's 7 gives a scale of 2, or 1 with
// half-width tyres.
void WheelModel::ShowTireWidth(float inches) const {
    const float scale = inches / kModelTireWidth * (hasHalfWidthTires ? 0.5f : 1);
    SetBoneWidth(wheelBone, scale);
    SetBoneWidth(tireBone, scale);
}

void WheelModel::ShowTireHeight(float inches) const {
    SetBoneHeight(tireBone, inches / kModelTireHeight);
}

void WheelModel::ShowRimSize(float inches) const {
    SetBoneHeight(wheelBone, inches / kModelRimHeight);
}

}  // namespace quib
