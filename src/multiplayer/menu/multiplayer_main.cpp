#include "multiplayer/menu/multiplayer_main.h"

#include "multiplayer/menu/multiplayer_add_room.h"
#include "multiplayer/menu/multiplayer_join_room.h"
#include "multiplayer/menu/multiplayer_on_off.h"
#include "multiplayer/menu/multiplayer_room_list.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "online/backend_authentication.h"
#include "online/messaging_auth.h"
#include "platform/backend.h"
#include "platform/preferences.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr const char* kVisitedKey = "WentToMultiplayer";
// Seconds.
constexpr float kReconnectSeconds = 5;    ///< Between tries after a lost connection.
constexpr float kAfterAuthorisation = 1;  ///< Before the panels follow a sign-in.

}  // namespace

void MultiplayerMain::Start() {
    for (Event<>* event :
         {&MessagingAuth::OnCreateAccountFromMultiplayerMenuBackPressed,
          &MessagingAuth::OnCreateAccountSuccessful, &MessagingAuth::OnNetAuthorized,
          &MessagingAuth::OnTitleDataRefreshed, &MessagingAuth::OnFailedToAuthorize}) {
        event->Subscribe(this, &MultiplayerMain::CheckForLoggedIn);
    }
    MessagingAuth::OnBackendAuthorized.Subscribe(
        this, [this](bool) { StartRoutine(CheckForLoggedInIE()); });
    Realtime::OnDisconnected.Subscribe(this, &MultiplayerMain::OnDisconnected);
    Realtime::OnConnectedToMaster.Subscribe(this, [this] {
        wasConnected = true;
        isConnectionLost = false;
        reconnecting.Stop();
        onOff->HideError();
    });
    ShowMultiplayer(false);
    CheckForLoggedIn();
}

void MultiplayerMain::TurnOnMultiplayer() {
    ShowMultiplayer(true);
    MultiplayerMatchmaker::Instance()->TurnOnMultiplayer();
}

void MultiplayerMain::TurnOffMultiplayer(bool visualsOnly) {
    wasConnected = isConnectionLost = false;
    reconnecting.Stop();
    ShowMultiplayer(false);
    if (!visualsOnly) MultiplayerMatchmaker::Instance()->TurnOffMultiplayer();
}

void MultiplayerMain::OnDisconnected(DisconnectCause cause) {
    if (cause == DisconnectCause::DisconnectByClient) return;
    // A server that never answered is not worth waiting for; one that has gone may come back.
    if (!wasConnected) return onOff->ShowError(cause);
    if (!std::exchange(isConnectionLost, true)) {
        onOff->ShowLost();
        if (connectionLostDialog) connectionLostDialog->SetActive(true);
    }
    // The friends and the room that were shown are no longer known.
    roomList->SetMultiplayerOn(true);
    reconnecting.Stop();
    reconnecting = StartRoutine(ReconnectIE());
}

Routine MultiplayerMain::ReconnectIE() {
    co_await RealSeconds(kReconnectSeconds);
    MultiplayerMatchmaker::Instance()->TurnOnMultiplayer();
}

void MultiplayerMain::ShowMultiplayer(bool isOn) {
    onOff->Show(isOn);
    roomList->SetMultiplayerOn(isOn);
    addRoom->GetNode().SetActive(isOn);
    joinRoom->GetNode().SetActive(isOn);
    playerIDandSwitch->SetParent(isOn ? playerIDandSwitchOnline : playerIDandSwitchOffline, false);
    playerIDandSwitch->SetLocalPosition({});
}

void MultiplayerMain::OnApplicationPause(bool isPaused) {
    if (!isPaused && Realtime::IsSettled() && !Realtime::IsConnected()) TurnOffMultiplayer(true);
}

void MultiplayerMain::WentToMultiplayer() {
    Preferences::SetInt(kVisitedKey, 1);
    CheckForLoggedIn();
}

Routine MultiplayerMain::CheckForLoggedInIE() {
    co_await Seconds(kAfterAuthorisation);
    CheckForLoggedIn();
}

void MultiplayerMain::CreateAccountPressed() {
    if (Backend::IsLoggedIn()) return MessagingAuth::OnCreateAccountFromMultiplayerMenuPressed();
    isSignUpWanted = true;
    MessagingAuth::OnCreateAccount();
}

void MultiplayerMain::CheckForLoggedIn() {
    const bool isLoggedIn = Backend::IsLoggedIn();
    const bool hasAccount = isLoggedIn && !BackendAuthentication::UserName().empty();
    const auto authentication = BackendAuthentication::Instance();
    const bool isServiceOnline = hasAccount && authentication->multiplayerServiceStatus.online;
    // The server has answered, so there is nothing to wait for but the player.
    const bool isUnknownDevice =
        !isLoggedIn && authentication && authentication->isDeviceWithoutAccount;
    if (isLoggedIn && std::exchange(isSignUpWanted, false) && !hasAccount)
        MessagingAuth::OnCreateAccountFromMultiplayerMenuPressed();
    doesNotHaveBackendConnection->SetActive(!isLoggedIn && !isUnknownDevice);
    hasBackendConnectionButNoAccount->SetActive((isLoggedIn && !hasAccount) || isUnknownDevice);
    if (logIn) logIn->SetActive(isUnknownDevice);
    multiplayerServiceOffline->SetActive(hasAccount && !isServiceOnline);
    signedIn->SetActive(isServiceOnline);
    if (multiplayerServiceOffline->IsActive()) ShowServiceStatus();
    CheckForWentToMultiplayer();
    // Without a server there is nobody to sign in with. A device that the server does not know is
    // left to the sign-in's own retries: a sign-in from here would fail, and its failure would
    // bring the menu back here a second later, over and over.
    if (!isLoggedIn && !isUnknownDevice && authentication && Backend::HasServer())
        authentication->StartAuthentication(false);
}

void MultiplayerMain::ShowServiceStatus() {
    const auto& status = BackendAuthentication::Instance()->multiplayerServiceStatus;
    multiplayerServiceOfflineTitle->text = status.title;
    multiplayerServiceOfflineMessageMain->text = status.messageMain;
    multiplayerServiceOfflineMessageSecondary->text = status.messageSecondary;
}

/// Without a server there is nothing to remind the player of.
void MultiplayerMain::CheckForWentToMultiplayer() {
    const bool hasVisited = Preferences::GetInt(kVisitedKey) != 0;
    multiplayerReminder->SetActive(Backend::HasServer() && !hasVisited);
    createSaveReminder->SetActive(Backend::HasServer() && hasVisited &&
                                  BackendAuthentication::UserName().empty());
}

}  // namespace quib
