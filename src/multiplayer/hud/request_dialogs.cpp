#include "multiplayer/hud/request_dialogs.h"

#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"

namespace quib {
namespace {

// Seconds.
constexpr int kAnswerTime = 5;
constexpr float kJoinDelay = 1;  ///< Until the truck has left the garage.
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
    if (MainMenuButtons::IsGarageOpen()) MainMenuButtons::Instance()->Drive();
    co_await Seconds(kJoinDelay);
    MultiplayerMatchmaker& matchmaker = *MultiplayerMatchmaker::Instance();
    // An unpaid cart may have kept the truck in the garage, or the run may have begun without it.
    if (MainMenuButtons::IsGarageOpen() || !matchmaker.IsInvited()) co_return;

    if (!ObjectiveManager::SetGateHitMultiplayer(objectiveID, objectiveType)) co_return;
    matchmaker.AcceptObjectiveRequest();
    OnScreenMessageManager::Instance()->MoveAndHoldMultiplayer();
    matchmaker.ShowWaitingDialog(kWaitingTime);
}

void MultiplayerUITravelRequest::Leave() {
    Close();
    MultiplayerMatchmaker::Instance()->LeaveRoom();
}

}  // namespace quib
