/*
 * Turns a wheel's bone against the roll of its arm, and records how a suspension stands.
 * RecordStockState stores whatever poses it finds, so it must run before anything moves the nodes,
 * and before SetSuspensionStopsStarting, which walks the list that it fills.
 */
#include "truck/suspension_model.h"

#include "platform/scene.h"
#include "vehicle/chassis/suspension_stops.h"

namespace quib {

void IfsAdjustment::Start() {
    originalRotation = GetNode().LocalEulerAngles();
}

void IfsAdjustment::Update() {
    if (!wheel) return;
    // The angle is taken as a signed turn, so 350 counts as -10. With both camber fields at 0.75
    // the bone then turns by 0.75 + 7.5 = 8.25 degrees.
    const float roll = DeltaAngle(0, GetNode().Parent()->LocalEulerAngles().z);
    GetNode().SetLocalEulerAngles(originalRotation +
                                  kForward * (camberAdjustment - roll * camberAmount));
}

void SuspensionModel::RecordStockState() {
    originalPos = GetNode().LocalPosition();
    if (suspensionBaseModelBone) {
        originalsuspensionBaseModelBonePos = suspensionBaseModelBone->LocalPosition();
    }
    // Cleared first, so that a second call does not list the joints twice.
    suspensionJoints.clear();
    for (const auto& joint : GetNode().GetComponentsInChildren<ConfigurableJoint>(Search::All)) {
        const Node& node = joint->GetNode();
        suspensionJoints.push_back({joint, node.LocalPosition(), node.LocalRotation(),
                                    node.GetComponentInChildren<IfsAdjustment>(Search::All),
                                    node.GetComponent<SuspensionStops>()});
    }
}

void SuspensionModel::SetSuspensionStopsStarting() const {
    for (const SuspensionJoint& joint : suspensionJoints) {
        if (joint.stops) joint.stops->SetStarting();
    }
}

}  // namespace quib
