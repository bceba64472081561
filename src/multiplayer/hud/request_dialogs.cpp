#include "multiplayer/hud/request_dialogs.h"

#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"

namespace quib {
namespace {

// Seconds.
constexpr int kAnswerTime = 5;
constexpr float kJoinDelay = 1;       ///< Until the truck has settled on its way out.
constexpr float kWayFromGarage = 10;  ///< At most, through the fade and the loading of the truck.
constexpr float kWaitingTime = 5;

}  // namespace

void RequestDialog::Open(int shownNumber, const std::string& nickname) {
    dialog->SetActive(true);
    playerName->text = nickname;
    number->text = std::to_string(shownNumber);
    countdown.Stop();
    countdown = StartRoutine(Countdown());
}

void RequestDialog::Close() {
    countdown.Stop();
    dialog->SetActive(false);
}

bool RequestDialog::IsOpen() const {
    return dialog && dialog->IsActive();
}

Routine RequestDialog::Countdown() {
    for (int left = kAnswerTime; left > 0; --left) {
        seconds->text = std::to_string(left);
        co_await Seconds(1);
    }
    dialog->SetActive(false);
}

void GateRunInvitation::Show(int objectiveID, ObjectiveType objectiveType,
                             const std::string& nickname) {
    currentObjectiveID = objectiveID;
    currentObjectiveType = objectiveType;
    Open(objectiveID, nickname);
}

void GateRunInvitation::Join() {
    Close();
    joining.Stop();
    joining = StartRoutine(JoinIE(currentObjectiveID, currentObjectiveType));
}

Routine GateRunInvitation::JoinIE(int objectiveID, ObjectiveType objectiveType) {
    MultiplayerMatchmaker& matchmaker = *MultiplayerMatchmaker::Instance();
    // The way out of the garage can take longer than the others wait at the line.
    matchmaker.BeginJoining();
    if (MainMenuButtons::IsGarageOpen()) {
        MainMenuButtons::Instance()->Drive();
        const double giveUpAt = Time::RealNow() + kWayFromGarage;
        co_await Until(
            [giveUpAt] { return !MainMenuButtons::IsGarageOpen() || Time::RealNow() > giveUpAt; });
    }
    co_await Seconds(kJoinDelay);
    // An unpaid cart may have kept the truck in the garage, or the host may have left.
    if (MainMenuButtons::IsGarageOpen() || !matchmaker.IsInvited() ||
        !ObjectiveManager::SetGateHitMultiplayer(objectiveID, objectiveType)) {
        matchmaker.EndJoining();
        co_return;
    }
    matchmaker.AcceptObjectiveRequest();
    OnScreenMessageManager::Instance()->MoveAndHoldMultiplayer();
    matchmaker.ShowWaitingDialog(kWaitingTime);
}

void MultiplayerUITravelRequest::Leave() {
    Close();
    MultiplayerMatchmaker::Instance()->LeaveRoom();
}

}  // namespace quib
