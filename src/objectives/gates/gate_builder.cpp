/*
 * Gives each trigger of a two-post gate a rectangular collision surface. Start does this once and
 * then removes the component, so posts and triggers must be in place by then.
 */
#include "objectives/gates/gate_builder.h"

#include "objectives/gates/gate_objective.h"
#include "platform/physics/collider.h"

namespace quib {
namespace {

constexpr Vector3 kReach{0, 3, 0};  // Above and below the foot of a post.

Node& TriggerOf(const GateObjective& gate, GateSide side) {
    return side == GateSide::Front ? *gate.gateTriggerFront : *gate.gateTriggerBack;
}

}  // namespace

void GateBuilder::Start() {
    BuildGate();
    Destroy();
}

void GateBuilder::BuildGate() const {
    const GateObjective& gate = *GetComponent<GateObjective>();
    // A circle gate has no such triggers and keeps its own.
    if (!gate.gateTriggerFront) return;
    for (const GateSide side : {GateSide::Back, GateSide::Front}) {
        const MeshData surface = CreateGateMesh(side);
        TriggerOf(gate, side)
            .GetComponent<MeshCollider>()
            ->SetMesh(std::make_shared<CollisionMesh>(surface.Positions(), surface.indices));
    }
}

MeshData GateBuilder::CreateGateMesh(GateSide side) const {
    const GateObjective& gate = *GetComponent<GateObjective>();
    const bool isFront = side == GateSide::Front;
    const Node& trigger = TriggerOf(gate, side);
    // Half the way from the other trigger to this one. With triggers 4 m apart, each surface
    // stands 2 m from the line between the posts.
    const Vector3 offset =
        (trigger.Position() -
         TriggerOf(gate, isFront ? GateSide::Back : GateSide::Front).Position()) /
        2.0f;
    const Vector3 left = trigger.InverseTransformPoint(gate.leftPost->Position() + offset);
    const Vector3 right = trigger.InverseTransformPoint(gate.rightPost->Position() + offset);

    MeshData surface{{{left + kReach}, {right + kReach}, {right - kReach}, {left - kReach}},
                     {0, 1, 2, 0, 2, 3}};
    // The reverse winding makes the back surface face the opposite way to the front one.
    if (!isFront) surface.indices = {0, 3, 2, 0, 2, 1};
    surface.RecalculateNormals();
    return surface;
}

}  // namespace quib
