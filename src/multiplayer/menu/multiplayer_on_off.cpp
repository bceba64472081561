/*
 * Runs the multiplayer switch with its error line, and a separate two-state label. Using the
 * switch goes to MultiplayerMain, which calls back into Show, while a delayed check decides
 * whether to reveal the error. The error text may be replaced before it is shown, so the line
 * gives the latest known reason.
 */
#include "multiplayer/menu/multiplayer_on_off.h"

#include "multiplayer/menu/multiplayer_main.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/menu/ui_change_label_text.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {
namespace {

constexpr float kConnectionCheckSeconds = 3;
constexpr const char* kNotAnswering = "The server is not answering.";

bool HasNoConnection() {
    switch (Realtime::State()) {
        case ClientState::PeerCreated:
        case ClientState::Disconnecting:
        case ClientState::Disconnected: return true;
        default: return false;
    }
}

}  // namespace

void MultiplayerOnOff::Awake() {
    toggle->onChange.Subscribe(this, [this](bool isOn) {
        HideError();
        MultiplayerMain& menu = *MultiplayerMain::Instance();
        if (!isOn) return menu.TurnOffMultiplayer(false);
        errorLabel->text = kNotAnswering;
        // The menu is always there, while this may be on a tab that the player leaves meanwhile.
        checking.Stop();
        // Only the latest check may run. With the switch on at 0 s, off at 1 s and on at 2 s, the
        // first would look at 3 s, too early for the second attempt; this one looks at 5 s.
        checking = menu.StartRoutine(CheckConnectionIE());
        // Comes after the check has started, so that a failure reported from here on only changes
        // the text.
        menu.TurnOnMultiplayer();
    });
}

/// A player who has switched off meanwhile asked for no connection, and is told of none.
Routine MultiplayerOnOff::CheckConnectionIE() {
    co_await Seconds(kConnectionCheckSeconds);
    if (toggle->Value() && HasNoConnection()) ShowError();
}

void MultiplayerOnOff::Show(bool isOn) {
    // Set silently, because onChange would hide the error and call MultiplayerMain again.
    toggle->SetValueSilently(isOn);
    multiplayerIndicator->SetActive(isOn);
    connectionStatus->GetNode().SetActive(isOn && !errorLabel->GetNode().IsActive());
}

void MultiplayerOnOff::HideError() {
    errorLabel->GetNode().SetActive(false);
    connectionStatus->GetNode().SetActive(toggle->Value());
}

void MultiplayerOnOff::ShowError() {
    // They share a line.
    connectionStatus->GetNode().SetActive(false);
    errorLabel->GetNode().SetActive(true);
}

void MultiplayerOnOff::ShowError(DisconnectCause cause) {
    // During the check only the text changes, and CheckConnectionIE reveals it if there is still
    // no connection. A refusal at 1 s thus shows at 3 s, a loss at 60 s at once.
    if (!checking.IsRunning()) ShowError();
    switch (cause) {
        case DisconnectCause::ExceptionOnConnect:
            errorLabel->text = "The server cannot be reached.";
            break;
        case DisconnectCause::CustomAuthenticationFailed:
            errorLabel->text = "The server did not let you in.";
            break;
        default: errorLabel->text = "The connection was lost.";
    }
}

void OnlineMode::ToggleConnection() {
    // Only going on with the notice still wanted shows it; the state then stays as it is until
    // SetOnlineModeConnection is called.
    onlineIsConnected || dontShowAgain ? SetOnlineModeConnection() : userMessage->Show();
}

void OnlineMode::SetOnlineModeConnection() {
    onlineIsConnected = !onlineIsConnected;
    Log::Info("{}", onlineIsConnected ? "Connected" : "Disconnected");
    status->ChangeText(onlineIsConnected ? 0 : 1);
}

void OnlineMode::DontShowAgain() {
    dontShowAgain = !dontShowAgain;
    dontShowAgainCheck->SetActive(dontShowAgain);
}

}  // namespace quib
