// The money on the HUD.
#include "objectives/on_screen_message_manager.h"

#include "objectives/money_manager.h"
#include "online/achievements/achievement_manager.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {
namespace {

constexpr float kUntilAmountPaid = 1.5f;  // Into a fly-in, s.
constexpr float kFlyInSeconds = 3;
constexpr float kUntilMultiplierMessage = 5;

std::string MultiplierText() {
    return fmt::format("{:.2f}", MoneyManager::CurrentMultiplier());
}

// The flight starts from the label it belongs to. That label's world position is converted to the
// space of the message's parent, since the tween moves the message within it. Resetting on play
// makes a second reward fly from the start again.
void FlyIn(UILabel& message, std::string text, const UILabel& origin) {
    message.text = std::move(text);
    message.GetComponent<TweenPosition>()->from =
        message.GetNode().Parent()->InverseTransformPoint(origin.GetNode().Position());
    const Handle<UIPlayTween> player = message.GetComponent<UIPlayTween>();
    player->resetsOnPlay = true;
    player->Play(true);
}

}  // namespace

void OnScreenMessageManager::Awake() {
    MoneyManager::onChanged.Subscribe(this, [this] { UpdateMoney(); });
    trophyButton->onClick.Subscribe(AchievementManager::ShowAchievements);
    startRace->onClick.Subscribe(this, &OnScreenMessageManager::StartRace);
    // StopRace acts at once, so the button's delay is added here. ResumeRace and RestartRace go
    // through LeavePause themselves.
    stopRace->onClick.Subscribe(this, [this] { LeavePause(&OnScreenMessageManager::StopRace); });
    restartRace->onClick.Subscribe(this, &OnScreenMessageManager::RestartRace);
    resumeRace->onClick.Subscribe(this, &OnScreenMessageManager::ResumeRace);
    multiplierMessageClose->onClick.Subscribe(this,
                                              &OnScreenMessageManager::CloseMultiplierMessage);
}

// The labels are filled again here because the camera number may have changed while there was no
// HUD to show it.
void OnScreenMessageManager::OnEnable() {
    UpdateMoney();
    SetCameraNumber(cameraNumber);
}

// The routine that would take the offer back dies with the HUD.
void OnScreenMessageManager::OnDisable() {
    if (!startRace) return;
    const auto offer = startRace->GetComponentInParent<UIOnScreenControlTransitions>();
    if (offer && !offer->isHidden) offer->Deactivate();
}

void OnScreenMessageManager::SetCameraNumber(int number) {
    // The number is kept even without a HUD, and OnEnable shows it later.
    cameraNumber = number;
    if (Instance() && Instance()->cameraNumberLabel)
        Instance()->cameraNumberLabel->text = std::to_string(number);
}

void OnScreenMessageManager::ShowMainMenuButton(bool isShown) {
    mainMenuButton->GetNode().SetActive(isShown);
}

void OnScreenMessageManager::UpdateMoney(bool shouldDelay) {
    if (shouldDelay) {
        // The delayed call reads the balance when it fires. If two rewards overlap, both refreshes
        // therefore show the current total.
        StartRoutine(AfterRealSeconds(kFlyInSeconds, [this] { UpdateMoney(); }));
    } else if (moneyLabel) {
        moneyLabel->text = GroupedText(MoneyManager::CurrentMoney());
        multiplierLabel->text = MultiplierText();
    }
}

void OnScreenMessageManager::UpdateAndPlayMoneyCollectedAnimation(int moneyEarned) {
    // The balance keeps its old figure until the reward has flown in.
    const std::string balance = moneyLabel->text;
    // Earning can redraw the label at once through the onChanged subscription in Awake. That is
    // why the old text is taken before this line and put back after it.
    MoneyManager::EarnMoney(moneyEarned);
    moneyLabel->text = balance;
    UpdateMoney(/*shouldDelay=*/true);

    FlyIn(*moneyCollectedMessage, GroupedText(moneyEarned), *moneyLabel);
    FlyIn(*multiplierMessage, MultiplierText(), *multiplierLabel);
    // The message flies in with the plain reward and turns into the multiplied one halfway,
    // rounded up: 101 at a multiplier of 1.25 is 126.25 and shows 127. Replacing the routine keeps
    // an earlier reward's amount from overwriting the text of a newer one.
    Replace(rewardRoutine, AfterRealSeconds(kUntilAmountPaid, [this, moneyEarned] {
                moneyCollectedMessage->text =
                    GroupedText(CeilToInt(MoneyManager::CurrentMultiplier() * moneyEarned));
            }));
}

void OnScreenMessageManager::ShowMultiplierMessage() {
    StartRoutine(AfterRealSeconds(kUntilMultiplierMessage,
                                  [this] { multiplierMessageDialog->SetActive(true); }));
}

void OnScreenMessageManager::CloseMultiplierMessage() {
    multiplierMessageDialog->SetActive(false);
}

// Both parameters are taken by value because the coroutine outlives the call; a reference to the
// caller's lambda would dangle after the wait.
Routine OnScreenMessageManager::AfterRealSeconds(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    action();
}

// The old routine is stopped first, so that at most one routine per slot can still act. Use
// StartRoutine directly where several may run side by side, as the balance refreshes do.
void OnScreenMessageManager::Replace(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = StartRoutine(std::move(routine));
}

}  // namespace quib
