/*
 * Turns contacts with the truck's two gate colliders into gate hits for ObjectiveManager. A
 * trigger on the gate's own node reports at once; one on a child node advances a state kept on the
 * shared gate, so a front and a back surface work together.
 */
#include "objectives/gates/gate_trigger.h"

#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "platform/physics/collider.h"

namespace quib {

void GateTrigger::OnTriggerEnter(Collider& other) {
    using enum GateObjective::GateState;
    const int layer = other.GetNode().GetLayer();
    const bool isFront = layer == Layer::FrontGateCollider;
    const Handle<GateObjective> gate = GetComponentInParent<GateObjective>();
    if (!gate || (!isFront && layer != Layer::RearGateCollider)) return;

    if (&gate->GetNode() == &GetNode()) {
        if (isFront) ObjectiveManager::OnGateHit(*gate);
        return;
    }
    GateObjective::GateState& state = isFront ? gate->frontState : gate->rearState;
    if (side == GateSide::Front && state == Idle) state = FrontHit;
    if (side == GateSide::Back && state == FrontHit) state = BackHit;
    // Both colliders must have crossed front surface, then back surface; resetting both states
    // readies the gate for another pass.
    if (gate->frontState == BackHit && gate->rearState == BackHit) {
        gate->frontState = gate->rearState = Idle;
        ObjectiveManager::OnGateHit(*gate);
    }
}

}  // namespace quib
