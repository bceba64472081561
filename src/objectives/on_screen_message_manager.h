/// The drive HUD's controller for money and for the flow around a gate run.
///
/// It shows the balance and pays rewards with their fly-in. It offers the start when the truck
/// rolls into a start gate, puts the truck on the line, counts down, and pauses, restarts and stops
/// the run. Its waits are in real time, so they go on while the game is paused.
#pragma once

#include <string>

#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

class GateObjective;
class UIButton;
class UILabel;
class UIOnScreenControlTransitions;

class OnScreenMessageManager : public Singleton<OnScreenMessageManager> {
public:
    Handle<UILabel> moneyLabel;
    Handle<UILabel> multiplierLabel;
    Handle<UILabel> cameraNumberLabel;
    /// The two halves of a reward's fly-in. Each has a position tween and a play-tween.
    Handle<UILabel> moneyCollectedMessage;
    Handle<UILabel> multiplierMessage;
    Handle<UILabel> countdown;  ///< With a position tween and a play-tween.
    Handle<UIButton> trophyButton;
    Handle<UIButton> mainMenuButton;  ///< Hidden during a run.
    Handle<UIButton> startRace;       ///< In a panel that slides in and out.
    Handle<UIOnScreenControlTransitions> pausedRace;
    Handle<UIButton> stopRace;
    Handle<UIButton> restartRace;
    Handle<UIButton> resumeRace;
    Handle<Node> multiplierMessageDialog;
    Handle<UIButton> multiplierMessageClose;

    bool isRacePaused = false;
    bool isMovingToGateFromMultiplayer = false;

    /// That of the gameplay camera in use, from 1.
    static void SetCameraNumber(int number);
    void ShowMainMenuButton(bool isShown);

    // Money.

    /// Shows the balance and the multiplier, at once or when a fly-in has had time to play.
    void UpdateMoney(bool shouldDelay = false);
    /// Pays a reward, which the multiplier scales, and shows it.
    void UpdateAndPlayMoneyCollectedAnimation(int moneyEarned);
    void GatePassed(int moneyEarned) { UpdateAndPlayMoneyCollectedAnimation(moneyEarned); }
    void Collectable(int moneyEarned) { UpdateAndPlayMoneyCollectedAnimation(moneyEarned); }
    void ShowMultiplierMessage();
    void CloseMultiplierMessage();

    // The start of a run, which is that of ObjectiveManager::gateHit.

    /// Shows the start button for as long as the truck stays in the gate.
    void AskIfShouldStartRace(GateObjective& gate);
    void TurnOffStartRaceButton();
    /// In a room this invites the others, and waits for them.
    void StartRace();
    void StartRaceMultiplayer();
    /// Puts an invited player on his spot of the grid, where he waits for the start.
    void MoveAndHoldMultiplayer();
    void StartRaceMultiplayerRemote(int objectiveType);
    /// Opens the clutch, and closes it a second after counting down from `time`.
    void ShowStartRaceCountdown(bool isCountdownToClose, int time, bool showCountdown);
    void ShowCountdown(const std::string& message);

    // The pause.

    void PausedRace();
    /// These two act only while the run is paused.
    void ResumeRace();
    void RestartRace();
    /// Ends any run, paused or not, at once and without a result, and frees the truck.
    void StopRace();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateMoney(); }
    void Update() override;

private:
    using Action = void (OnScreenMessageManager::*)();

    Routine AfterRealSeconds(float seconds, std::function<void()> action);
    /// Starts a routine in place of the one that `slot` holds.
    void Replace(RoutineHandle& slot, Routine routine);

    Routine WatchStartGateIE(Handle<GateObjective> gate);
    void BeginRun();
    Routine RaceStart();
    Routine DelayedStart();
    Routine RaceStartMultiplayer(bool isRemote);
    Routine MoveAndHoldIE();
    Routine CountDownAndGoIE(bool withCountdown);
    Routine CountdownIE(bool isCountdownToClose, int time, bool showCountdown);

    /// Lets the pause panel's button play out before it acts.
    void LeavePause(Action action);
    void Unpause();
    void Resume();
    void Restart();

    static inline int cameraNumber = 1;

    RoutineHandle watchRoutine;
    RoutineHandle startRoutine;
    RoutineHandle moveRoutine;
    RoutineHandle countdownRoutine;
    RoutineHandle countdownSoundRoutine;
    RoutineHandle pauseRoutine;
    RoutineHandle rewardRoutine;
};

}  // namespace quib
