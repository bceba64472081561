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
constexpr float kAfterAuthorisation = 1;  ///< Before the panels follow a sign-in, s.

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
        onOff->HideError();
    });
    ShowMultiplayer(false);
    CheckForLoggedIn();
    CheckForWentToMultiplayer();
}

void MultiplayerMain::TurnOnMultiplayer() {
    ShowMultiplayer(true);
    MultiplayerMatchmaker::Instance()->TurnOnMultiplayer();
}

void MultiplayerMain::TurnOffMultiplayer(bool visualsOnly) {
    wasConnected = false;
    ShowMultiplayer(false);
    if (!visualsOnly) MultiplayerMatchmaker::Instance()->TurnOffMultiplayer();
}

/// The switch keeps the reason until it is next used.
void MultiplayerMain::OnDisconnected(DisconnectCause cause) {
    if (cause == DisconnectCause::DisconnectByClient) return;
    onOff->ShowError(cause);
    if (std::exchange(wasConnected, false) && connectionLostDialog)
        connectionLostDialog->SetActive(true);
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

/// The player is looking at the menu now; the reminders wait for the next start.
void MultiplayerMain::WentToMultiplayer() {
    Preferences::SetInt(kVisitedKey, 1);
    multiplayerReminder->SetActive(false);
    createSaveReminder->SetActive(false);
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
