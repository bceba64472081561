/*
 * Switches the run's HUD between its race and challenge forms, and rewrites the gate count and
 * clock on each update from ObjectiveManager and AnalyticsManager.
 */
#include "objectives/guidance/current_objective_stats_gui.h"

#include <fmt/core.h>

#include "objectives/gates/timed_gate.h"
#include "objectives/objective_manager.h"
#include "online/analytics_manager.h"
#include "platform/ui/widgets/label.h"

namespace quib {

void CurrentObjectiveStatsGUI::TurnOnGates(bool turnOnTime) {
    for (const Handle<Node>& node : {timed, {time->GetNode()}, {parTime->GetNode()}})
        node->SetActive(turnOnTime);
    challenge->SetActive(!turnOnTime);
    GetNode().SetActive(true);
}

void CurrentObjectiveStatsGUI::TurnOffGates() {
    GetNode().SetActive(false);
}

void CurrentObjectiveStatsGUI::Update() {
    // On the way from one lap's finish to the next one's start, every gate has been passed.
    const int total = static_cast<int>(ObjectiveManager::currentObjectiveGates.size()) - 1;
    const int next = ObjectiveManager::nextGateID;
    // With five gates the total is 4: nextGateID 2 shows "0/4", 5 shows "3/4", and 1 shows "4/4".
    gates->text = fmt::format("{}/{}", next == 1 ? total : next - 2, total);
    // A timer below zero is shown as "0:00.000".
    time->text = TimedGate::TimeValueToString(
        std::max(AnalyticsManager::Instance()->objectiveTimer, 0.0f), true);
}

}  // namespace quib
