// A gate run, from its start to its result.
#include "controls/buttons/control_buttons.h"
#include "controls/hud/minimap.h"
#include "objectives/gates/challenge_gate.h"
#include "objectives/gates/timed_gate.h"
#include "objectives/guidance/current_objective_stats_gui.h"
#include "objectives/guidance/next_gate_arrow.h"
#include "objectives/guidance/objective_arrow.h"
#include "objectives/guidance/start_flags.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "online/analytics_manager.h"
#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "shell/sound/gameplay_sounds.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/winch/winch.h"
#include "world/cells/cell_baker.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

using ControlType = ControlButtons::ControlType;

constexpr std::string_view kWorldWithoutWinchInRaces = "Level5";

// Both the start and the end of a run pass through here, so neither begins with the winch still
// attached. The handle is tested because there may be no selected truck when a run is ended.
void StowWinch() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (truck && truck->winch && Winch::IsFitted()) truck->winch->Drop();
}

// Whatever this hides among the control buttons has to come back in ShowFreeDriveControls, which
// undoes it when the run ends.
void ShowRunControls(bool isTimed) {
    if (const auto map = Minimap::Instance()) map->Hide();
    StowWinch();
    ControlButtons::SetShown(ControlType::EndChallenge, true);
    if (!isTimed) ControlButtons::SetShown(ControlType::Reset, false);
    if (isTimed && LevelManager::Instance()->currentLevel == kWorldWithoutWinchInRaces)
        ControlButtons::SetShown(ControlType::Winch, false);
    CurrentObjectiveStatsGUI::Instance()->TurnOnGates(isTimed);
}

// EndGateObjective calls this even when no run was active, so each step has to be harmless when
// repeated. The winch button returns only if a winch is fitted.
void ShowFreeDriveControls() {
    StowWinch();
    ControlButtons::SetShown(ControlType::EndChallenge, false);
    ControlButtons::SetShown(ControlType::Reset, true);
    if (Winch::IsFitted()) ControlButtons::SetShown(ControlType::Winch, true);
    OnScreenMessageManager::Instance()->ShowMainMenuButton(true);
    CurrentObjectiveStatsGUI::Instance()->TurnOffGates();
}

}  // namespace

// The touched gate is remembered before the number check, so gateHit can be a gate that did not
// count. With nextGateID at 3, touching gate 4 changes gateHit and nothing else.
void ObjectiveManager::OnGateHit(GateObjective& gate) {
    gateHit = gate;
    if (gate.gateID != nextGateID) return;
    ObjectiveArrow::Instance()->FireAnimation();
    // Gate 1 is also the next gate between the laps of a race. A lap other than 0 tells that case
    // from a first arrival, which gets the offer instead.
    if (gate.isStart && gate.IsTimed() && currentLap != 0) {
        StartGateObjective();
    } else if (gate.isStart) {
        OnScreenMessageManager::Instance()->AskIfShouldStartRace(gate);
    } else if (gate.isFinish && !HasLapsToGo()) {
        PassFinishGate(gate);
    } else {
        PassIntermediateGate(gate);
    }
}

// The cast gives nothing for a challenge, so a challenge never has laps to go. With laps at 3 this
// is true in laps 1 and 2 and false in lap 3. It needs a course in currentObjectiveGates, as at(0)
// throws on an empty one.
bool ObjectiveManager::HasLapsToGo() {
    const Handle<TimedGate> start = currentObjectiveGates.at(0).As<TimedGate>();
    return start && currentLap < start->laps;
}

void ObjectiveManager::PassIntermediateGate(GateObjective& gate) {
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayIntermediateGate(1);
    gate.ShowAsWaiting();
    if (!gate.IsTimed()) OnScreenMessageManager::Instance()->GatePassed(gate.GetMoney());
    // A finish gate gets here only with laps to go, so the way leads back to gate 1. Touching that
    // gate then starts the next lap in OnGateHit.
    HeadFor(gate.isFinish ? 1 : gate.gateID + 1, gate);
}

void ObjectiveManager::PassFinishGate(GateObjective& gate) {
    // A challenge's last gate is paid before EndGateObjective marks the challenge complete. A race
    // is paid in RecordRace, once its time is known.
    if (!gate.IsTimed()) OnScreenMessageManager::Instance()->GatePassed(gate.GetMoney());
    EndGateObjective(true);
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayFinishGate(1);
}

// The lap and the course must be up to date before this call, since HasLapsToGo reads both. Gate
// numbers start at 1, so the gate itself is at gateID - 1, and gateID is already the index of the
// one after it. On a course of five, gate 2 is followed by index 2, which is gate 3, and gate 5
// wraps to index 0, which is gate 1. At the finish of the last lap gateAfter stays empty.
void ObjectiveManager::HeadFor(int gateID, const GateObjective& from) {
    GateObjective& gate = *currentObjectiveGates.at(gateID - 1);
    nextGateID = gateID;
    nextGate = gate.GetNode();
    gate.ShowAsNext();

    Handle<Node> gateAfter;
    if (!gate.isFinish || HasLapsToGo())
        gateAfter = currentObjectiveGates[gateID % currentObjectiveGates.size()]->GetNode();
    // On a course of two gates the arrow that leaves the start stays over the finish, on the
    // ground, until the run ends.
    const bool staysOnTheGround = currentObjectiveGates.size() == 2 && from.gateID == 1;
    nextGateArrow->GetComponent<NextGateArrow>()->Fly(from.GetNode(), *nextGate, gateAfter,
                                                      !staysOnTheGround);
}

// The course is looked up from gateHit, which must be set, and it needs at least two gates because
// the second gives the direction. For a later lap the whole setup runs again with the same course.
void ObjectiveManager::StartGateObjective() {
    currentObjectiveGates =
        (gateHit->IsTimed() ? TimedGates : ChallengeGates).at(gateHit->groupID - 1);
    GateObjective& start = *currentObjectiveGates.at(0);
    Node& second = currentObjectiveGates.at(1)->GetNode();
    currentGateObjectiveID = start.groupID;
    isGateObjectiveActive = true;
    isChallengeObjectiveActive = !start.IsTimed();
    if (const Handle<TimedGate> race = start.GetComponent<TimedGate>()) {
        // The first lap turns 0 into 1. This comes before HeadFor, which asks whether more laps
        // follow.
        ++currentLap;
        race->SetParTimeLabel(race->ParTime());
    }

    for (const Handle<GateObjective>& other : startObjectiveGates)
        other->GetNode().SetActive(other == start);
    for (const Handle<GateObjective>& gate : currentObjectiveGates) gate->JoinRun();
    ShowRunControls(start.IsTimed());
    LevelManager::Instance()->flags->PlaceFlags(start.GetNode(), second);
    nextGateArrow->GetComponent<NextGateArrow>()->Appear(start.GetNode(), second);
    // The start gate has just been passed or is where the truck is put, so the run heads for gate
    // 2. This comes last because the arrow has to appear before it can fly.
    HeadFor(2, start);
}

// StopRace can call this with no run active. The controls and the run's state are then reset all
// the same, while the result and the gates are left alone.
void ObjectiveManager::EndGateObjective(bool didFinish) {
    ShowFreeDriveControls();
    LevelManager::Instance()->flags->TurnOff();
    if (nextGateArrow) nextGateArrow->SetActive(false);

    // The gates are gone when the run ends because the world has changed.
    if (isGateObjectiveActive && currentObjectiveGates.at(0)) {
        // Pointing gateHit at the start gate lets Restart begin the same course again, whichever
        // gate was touched last.
        gateHit = currentObjectiveGates[0];
        if (didFinish) RecordResult(*gateHit);
        for (const Handle<GateObjective>& gate : currentObjectiveGates) gate->Rest();
        for (const Handle<GateObjective>& start : startObjectiveGates)
            start->GetNode().SetActive(true);
    }
    isGateObjectiveActive = false;
    isChallengeObjectiveActive = false;
    currentLap = 0;
    // Gate 1 counts again, so touching a start gate brings up the offer.
    nextGateID = 1;
    // The cells have left the start gates alone during the run.
    if (GridBaker::currentCell) GridBaker::currentCell->SwitchCells();
    AnalyticsManager::ReportObjectiveFinished(didFinish);
}

// The result is recorded first, so that the markers, the counts and the money label are refreshed
// from the new state.
void ObjectiveManager::RecordResult(GateObjective& start) {
    const Handle<Minimap> map = Minimap::Instance();
    if (const Handle<TimedGate> race = start.GetComponent<TimedGate>()) {
        RecordRace(*race);
        if (map) map->SetTimedMarkersAndCount();
    } else {
        start.Complete();
        if (map) map->SetChallengeMarkersAndCount();
    }
    start.SetMoneyValueLabel();
    if (SaveManager::LoadShouldGetMultiplierMessage() == 1) {
        SaveManager::SaveShouldGetMultiplierMessage();
        OnScreenMessageManager::Instance()->ShowMultiplierMessage();
    }
}

// The pay goes by the state that the race had before this run.
void ObjectiveManager::RecordRace(TimedGate& start) {
    const float time = AnalyticsManager::Instance()->objectiveTimer;
    // A first time is a best with nothing to beat. An equal time is not: with a best of 62.5,
    // another 62.5 saves nothing and 61 replaces it.
    if (const float best = start.BestTime(); best == TimedGate::kNoTime || best > time) {
        start.SetBestTimeLabel(time);
        objectiveStates->SetObjectiveBestTime(start.groupID, time);
    }
    start.lastTime = time;
    OnScreenMessageManager::Instance()->GatePassed(start.GetMoney());
    // The par time has to be beaten, not matched: at a par of 60, a run of 60 does not complete
    // the race and one of 59.9 does.
    if (time < start.ParTime()) {
        start.Complete();
    } else {
        SaveGameStateManager::SaveToCloud();
    }
}

// The search comes before StopRace, so an unknown course leaves our own run going. Type and number
// must both match, as races and challenges are each numbered from 1.
bool ObjectiveManager::SetGateHitMultiplayer(int objectiveID, ObjectiveType objectiveType) {
    const auto start =
        std::ranges::find_if(startObjectiveGates, [&](const Handle<GateObjective>& gate) {
            return gate && gate->gateType == objectiveType && gate->groupID == objectiveID;
        });
    if (start == startObjectiveGates.end()) return false;
    OnScreenMessageManager::Instance()->StopRace();
    // This must follow StopRace, because ending an active run sets gateHit to the old course's
    // start. StopRace also puts the lap back to 0, so the new run begins with lap 1.
    gateHit = *start;
    StartGateObjective();
    return true;
}

}  // namespace quib
