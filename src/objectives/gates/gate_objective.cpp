/*
 * Shows the state of a gate's course through the gate's colour, sign and visibility, and records
 * its completion in ObjectiveManager. Rest sets the look between runs; JoinRun brings the gate
 * into a run as waiting, and ShowAsNext gives it the colour of its kind.
 */
#include "objectives/gates/gate_objective.h"

#include "objectives/gates/gate_icons.h"
#include "objectives/objective_manager.h"
#include "platform/render/renderer.h"
#include "platform/world_label.h"
#include "world/levels/setup_level.h"

namespace quib {

using enum ObjectiveState::ObjectiveStates;

void GateObjective::Awake() {
    // Other gates have no sign, so startIcon stays empty on them and is tested wherever it is
    // used.
    if (!isStart) return;
    startIcon = GetNode().GetComponentInChildren<GateIcons>(Search::All)->GetNode();
    moneyValueLabel = FindLabel("MoneyValue");
    FindLabel("ObjectiveNumber")->text = std::to_string(groupID);
    SetMoneyValueLabel();
}

Handle<WorldLabel> GateObjective::FindLabel(std::string_view name) const {
    return GetNode().FindDeep(name)->GetComponent<WorldLabel>();
}

ObjectiveState::ObjectiveStates GateObjective::State() const {
    return ObjectiveManager::objectiveStates.value().GetObjectiveState(gateType, groupID);
}

float GateObjective::Multiplier() const {
    const auto state = State();
    // A course worth 101 pays 101 when new, 51 once completed, since the sign rounds up, and 0 in
    // any other state.
    return state == New ? 1 : (state == Completed ? 0.5f : 0);
}

void GateObjective::Complete() const {
    ObjectiveManager::objectiveStates.value().SetObjectiveState(gateType, groupID, Completed);
}

void GateObjective::SetMoneyValueLabel() {
    StartRoutine(SetMoneyValueLabelIE());
}

Routine GateObjective::SetMoneyValueLabelIE() {
    // State and value are read after this wait, so the sign shows what holds then, not at the time
    // of the call.
    co_await Until([] { return SetupLevel::Instance()->isLevelLoaded; });
    co_await NextFrame();
    moneyValueLabel->text = std::to_string(CeilToInt(Multiplier() * CourseValue()));
}

void GateObjective::Rest() {
    const SetupLevel& world = *SetupLevel::Instance();
    if (State() == Completed) {
        // A completed race has a colour of its own, while a completed challenge already looks like
        // a cashed-out one.
        Paint(IsTimed() ? world.orangeGate : world.redGate);
    } else if (State() == CashedOut) {
        Paint(world.redGate);
    } else {
        ShowAsNext();
    }
    GetNode().SetActive(isStart);
    if (startIcon) startIcon->SetActive(true);
}

void GateObjective::SetVisible(bool isVisible) {
    // Only the renderer is switched; deactivating the node would take its trigger away too.
    GetComponent<Renderer>()->SetEnabled(isVisible);
    if (startIcon) startIcon->SetActive(isVisible);
}

void GateObjective::JoinRun() {
    GetNode().SetActive(true);
    // The world's cells hide what is far away, and leave gates alone during a run.
    GetComponent<Renderer>()->SetEnabled(true);
    // White until ShowAsNext repaints it.
    ShowAsWaiting();
    if (startIcon) startIcon->SetActive(false);
}

void GateObjective::ShowAsNext() {
    Paint(IsTimed() ? SetupLevel::Instance()->blueGate : SetupLevel::Instance()->greenGate);
}

void GateObjective::ShowAsWaiting() {
    Paint(SetupLevel::Instance()->whiteGate);
}

void GateObjective::Paint(std::shared_ptr<Material> material) {
    GetComponent<Renderer>()->materials.at(0) = std::move(material);
}

}  // namespace quib
