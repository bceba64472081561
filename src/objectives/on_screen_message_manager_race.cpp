// The start of a gate run, and its pause.
#include "controls/buttons/control_buttons.h"
#include "controls/buttons/ebrake_button.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "online/analytics_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/ui_on_screen_control_transitions.h"
#include "shell/sound/gameplay_sounds.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr float kOfferSeconds = 3;
constexpr float kDropHeight = 3;     // Above the start gate, m.
constexpr float kGatherSeconds = 6;  // For the others to accept and reach the grid.
constexpr int kFramesToReachGrid = 5;
constexpr int kCountFrom = 3;
constexpr float kPanelSeconds = 0.55f;
/// The truck may settle and tilt, but neither slide nor turn.
constexpr int kHeldOnTheLine = Freeze::PositionX | Freeze::PositionZ | Freeze::RotationY;

// There must be a selected truck. StopRace and IsTruckHeld check for one before they call this.
TruckMainSlave& Truck() {
    return *TruckMainMaster::SelectedTruck();
}

// StartGateObjective must have run, since the position and direction come from the current course.
// `spot` is an offset in the truck's heading, turned with it before it is added, and zero means
// the start gate itself.
Routine PutTruckOnTheLine(Vector3 spot) {
    const Vector3 start = ObjectiveManager::currentObjectiveGates.at(0)->GetNode().Position();
    const Vector3 second = ObjectiveManager::currentObjectiveGates.at(1)->GetNode().Position();
    // Flattening the direction keeps the truck level when the second gate is higher or lower: (10,
    // 4, 0) becomes (10, 0, 0).
    const Quaternion heading = LookRotation(ProjectOnPlane(second - start, kUp));
    // Every body is stopped, not just the chassis, so that no part carries its old speed to the
    // line.
    for (const Handle<Rigidbody>& body : Truck().rigidbodies) {
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
    Truck().drivetrain->Shift(Truck().drivetrain->first);
    // The body is kinematic for the jump and the frame after it, so physics does not move it
    // meanwhile. Then it drops from above the gate, under constraints that let it fall but not
    // drift.
    Truck().body->SetKinematic(true);
    Truck().body->SetConstraints(kHeldOnTheLine);
    Truck().GetNode().SetPose(start + kUp * kDropHeight + heading * spot, heading);
    co_await NextFrame();
    Truck().carController->isClutchHeldByGame = true;
    Truck().body->SetKinematic(false);
}

// This undoes all that PutTruckOnTheLine sets. The kinematic flag is cleared too, because StopRace
// may cut that routine off during the one frame in which it is on.
void ReleaseTruck() {
    Truck().carController->isClutchHeldByGame = false;
    Truck().body->SetKinematic(false);
    Truck().body->SetConstraints(Freeze::None);
}

/// Whoever has joined another player's run is held before that run is active. The garage
/// parks a truck in the same way.
bool IsTruckHeld() {
    return TruckMainMaster::SelectedTruck() && !MainMenuButtons::IsGarageOpen() &&
           Truck().body->Constraints() == kHeldOnTheLine;
}

void SilenceCountdown() {
    if (const auto sounds = GameplaySounds::Instance()) sounds->StopCountdown();
}

void ShowEndButton(bool isShown) {
    ControlButtons::SetShown(ControlButtons::ControlType::EndChallenge, isShown);
}

}  // namespace

// There is no offer during a run, nor while an invited player's truck is being put into a start
// gate, which touches the gate as well.
void OnScreenMessageManager::AskIfShouldStartRace(GateObjective& gate) {
    if (ObjectiveManager::isGateObjectiveActive || isMovingToGateFromMultiplayer ||
        !IsActiveAndEnabled())
        return;
    startRace->GetComponentInParent<UIOnScreenControlTransitions>()->Show();
    // The watch on an earlier gate is dropped, or it would take this gate's offer away.
    Replace(watchRoutine, WatchStartGateIE(gate));
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayRollIntoObjective(1);
}

// The offer stands for at least three seconds, even if the truck rolls straight through. After
// that it is checked every three seconds, so a truck that leaves at 4 s loses the button at 6 s. A
// gate that is gone ends the watch too.
Routine OnScreenMessageManager::WatchStartGateIE(Handle<GateObjective> gate) {
    do {
        co_await RealSeconds(kOfferSeconds);
    } while (gate &&
             gate->GetComponent<Collider>()->WorldBounds().Contains(Truck().GetNode().Position()));
    TurnOffStartRaceButton();
}

// The start button and the dialog, for those who drive with keys or a gamepad.
void OnScreenMessageManager::Update() {
    // The gamepad button counts for as long as it is held, so this can be true for several frames
    // in a row. StartRace ignores the repeats because a run is then active.
    const bool isAsked =
        Input::WasKeyPressed("enter") || Input::Value(InputDevice::Gamepad, "buttonNorth") > 0;
    if (isAsked && startRace->GetNode().IsActiveInHierarchy()) StartRace();
    if (isAsked) CloseMultiplierMessage();
}

void OnScreenMessageManager::TurnOffStartRaceButton() {
    startRace->GetComponentInParent<UIOnScreenControlTransitions>()->Hide();
}

void OnScreenMessageManager::StartRace() {
    // The button can still be hit while it slides away, and that would count as another lap.
    if (ObjectiveManager::isGateObjectiveActive) return;
    if (Realtime::InRoom()) {
        const GateObjective& gate = *ObjectiveManager::gateHit;
        // The others are invited before our own start, which then gives them time to gather.
        MultiplayerMatchmaker::Instance()->ObjectiveRequest(gate.groupID, gate.gateType);
        StartRaceMultiplayer();
    } else {
        BeginRun();
        Replace(startRoutine, RaceStart());
    }
}

void OnScreenMessageManager::StartRaceMultiplayer() {
    BeginRun();
    Replace(startRoutine, RaceStartMultiplayer(false));
}

void OnScreenMessageManager::StartRaceMultiplayerRemote(int /*objectiveType*/) {
    // If SetGateHitMultiplayer has already made this run active, starting it again would count as
    // lap 2. Stopping it resets the lap and leaves gateHit on the same course.
    if (ObjectiveManager::isGateObjectiveActive) StopRace();
    BeginRun();
    Replace(startRoutine, RaceStartMultiplayer(true));
}

// Every kind of start goes through this before its routine. The leftovers of an earlier countdown
// and the clock are cleared first, and StartGateObjective then sets the course that
// PutTruckOnTheLine reads.
void OnScreenMessageManager::BeginRun() {
    ShowMainMenuButton(false);
    TurnOffStartRaceButton();
    countdown->GetNode().SetActive(false);
    SilenceCountdown();
    AnalyticsManager::Instance()->EndObjectiveTimer();
    AnalyticsManager::Instance()->objectiveTimer = 0;
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayGoButton();
    ObjectiveManager::StartGateObjective();
}

Routine OnScreenMessageManager::RaceStart() {
    co_await PutTruckOnTheLine(kZero);
    // A challenge gets a one-second wait in place of the countdown.
    co_await CountDownAndGoIE(!ObjectiveManager::isChallengeObjectiveActive);
}

Routine OnScreenMessageManager::RaceStartMultiplayer(bool isRemote) {
    const Handle<MultiplayerMatchmaker> matchmaker = MultiplayerMatchmaker::Instance();
    // Only the inviting player places his truck, waits and sends the start. An invited one has his
    // place from MoveAndHoldMultiplayer and goes straight to the countdown.
    if (!isRemote) {
        co_await PutTruckOnTheLine(MultiplayerMatchmaker::OwnGridSpot());
        co_await RealSeconds(kGatherSeconds);
        const GateObjective& start = *ObjectiveManager::currentObjectiveGates.at(0);
        matchmaker->ObjectiveStart(start.groupID, start.gateType);
    }
    matchmaker->HideWaitingDialog();
    co_await CountDownAndGoIE(true);
}

void OnScreenMessageManager::MoveAndHoldMultiplayer() {
    Replace(moveRoutine, MoveAndHoldIE());
}

Routine OnScreenMessageManager::MoveAndHoldIE() {
    // The flag keeps the start gate from offering a run while the truck lands in it. StopRace
    // clears it as well, since a stopped routine never reaches its last line.
    isMovingToGateFromMultiplayer = true;
    co_await PutTruckOnTheLine(MultiplayerMatchmaker::OwnGridSpot());
    for (int frame = 0; frame < kFramesToReachGrid; ++frame) co_await NextFrame();
    isMovingToGateFromMultiplayer = false;
}

Routine OnScreenMessageManager::CountDownAndGoIE(bool withCountdown) {
    AnalyticsManager& clock = *AnalyticsManager::Instance();
    clock.StartObjectiveTimer();
    if (withCountdown) {
        // Counting from 3 takes four seconds: "3" shows after one second, "2" after two, "1" after
        // three, and "GO!" follows the fourth.
        co_await CountdownIE(true, kCountFrom, true);
        ShowCountdown("GO!");
    } else {
        co_await RealSeconds(1);
    }
    // A pause stops the clock but not the countdown, which would be a head start.
    clock.objectiveTimer = std::max(clock.objectiveTimer, 0.0f);
    // If the game was paused during the countdown the button stays hidden, and Resume brings it
    // back.
    ShowEndButton(!isRacePaused);
    ReleaseTruck();
}

void OnScreenMessageManager::ShowStartRaceCountdown(bool isCountdownToClose, int time,
                                                    bool showCountdown) {
    Replace(countdownRoutine, CountdownIE(isCountdownToClose, time, showCountdown));
}

// The clutch is set to 0 for the whole wait and to 1 at the end, so a routine that is stopped
// midway leaves it at 0. StopRace sets it back for that reason.
Routine OnScreenMessageManager::CountdownIE(bool isCountdownToClose, int time, bool showCountdown) {
    Truck().drivetrain->clutch.position = 0;
    if (isCountdownToClose) {
        // The ticks wait until the number has flown in.
        if (showCountdown) {
            const Handle<TweenPosition> flight = countdown->GetComponent<TweenPosition>();
            // Without a position tween the delay is 0 and the sound starts at once.
            Replace(countdownSoundRoutine, AfterRealSeconds(flight ? flight->duration : 0, [] {
                        if (const auto sounds = GameplaySounds::Instance()) sounds->PlayCountdown();
                    }));
        }
        for (int number = time; number > 0; --number) {
            co_await RealSeconds(1);
            if (showCountdown) ShowCountdown(std::to_string(number));
        }
        co_await RealSeconds(1);
    }
    Truck().drivetrain->clutch.position = 1;
    co_await NextFrame();
}

void OnScreenMessageManager::ShowCountdown(const std::string& message) {
    countdown->text = message;
    countdown->GetComponent<UIPlayTween>()->Play(true);
}

void OnScreenMessageManager::PausedRace() {
    if (isRacePaused) return;
    Log::Info("PausedRace");
    isRacePaused = true;
    pausedRace->Show();
    ShowEndButton(false);
    // Time stops only once the panel has had 0.55 s to slide in. The wait is in real time, as are
    // those that lead out of the pause.
    Replace(pauseRoutine, AfterRealSeconds(kPanelSeconds, [] { Time::scale = 0; }));
}

void OnScreenMessageManager::ResumeRace() {
    Log::Info("ResumeRace");
    if (isRacePaused) LeavePause(&OnScreenMessageManager::Resume);
}

void OnScreenMessageManager::RestartRace() {
    Log::Info("RestartRace");
    if (isRacePaused) LeavePause(&OnScreenMessageManager::Restart);
}

// It shares its slot with the freeze in PausedRace, so leaving within the first 0.55 s cancels the
// freeze. A second button pressed during the wait replaces the first one's action.
void OnScreenMessageManager::LeavePause(Action action) {
    Replace(pauseRoutine, AfterRealSeconds(kPanelSeconds, [this, action] { (this->*action)(); }));
}

void OnScreenMessageManager::Unpause() {
    Time::scale = 1;
    isRacePaused = false;
    pausedRace->Hide();
}

void OnScreenMessageManager::Resume() {
    Unpause();
    // The game can be paused outside a run, and then there is nothing to end.
    ShowEndButton(ObjectiveManager::isGateObjectiveActive);
}

// EndGateObjective puts the lap back to 0 and gateHit on the course's start, so the new run
// repeats the same course from lap 1. Replacing the start routine also stops a countdown that is
// still going.
void OnScreenMessageManager::Restart() {
    Unpause();
    ObjectiveManager::EndGateObjective(false);
    Replace(startRoutine, DelayedStart());
}

/// The run that was ended has a frame to let go of the truck.
Routine OnScreenMessageManager::DelayedStart() {
    Log::Info("StartRace");
    co_await NextFrame();
    BeginRun();
    co_await RaceStart();
}

void OnScreenMessageManager::StopRace() {
    if (!isRacePaused && !ObjectiveManager::isGateObjectiveActive && !IsTruckHeld()) return;
    Log::Info("StopRace");
    // The routines go first, since one left waiting could freeze time, count on or place the truck
    // after the stop. The reward's routine is not among them, so a fly-in still finishes.
    for (const RoutineHandle& routine :
         {pauseRoutine, startRoutine, countdownRoutine, countdownSoundRoutine, moveRoutine})
        routine.Stop();
    isMovingToGateFromMultiplayer = false;
    Unpause();
    AnalyticsManager::Instance()->EndObjectiveTimer();
    countdown->GetNode().SetActive(false);
    SilenceCountdown();
    ObjectiveManager::EndGateObjective(false);
    EBrakebutton::isEbrakeEngaged = false;
    // The run has ended by now even without a truck; what follows would dereference it.
    if (!TruckMainMaster::SelectedTruck()) return;
    Truck().drivetrain->clutch.position = 1;
    ReleaseTruck();
}

}  // namespace quib
