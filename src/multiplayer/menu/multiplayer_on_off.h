/// The switches of the multiplayer menu.
#pragma once

#include "platform/realtime.h"

namespace quib {

class UIChangeLabelText;
class UILabel;
class UIOnScreenControlTransitions;
class UIToggle;

/// Connects and disconnects.
class MultiplayerOnOff final : public Component {
public:
    Handle<UIToggle> toggle;
    Handle<Node> multiplayerIndicator;  ///< On the menu's tab, while the switch is on.
    Handle<UILabel> errorLabel;
    Handle<UILabel> connectionStatus;

    /// Moves the switch and nothing else.
    void Show(bool isOn);
    /// Says why the connection has ended, until the switch is next used.
    void ShowError(DisconnectCause cause);
    /// Says that the connection has gone and is being tried again.
    void ShowLost();
    void HideError();

    void Awake() override;
};

/// A two-state label that connects nothing, with a notice before it first goes on.
class OnlineMode final : public Component {
public:
    Handle<UIOnScreenControlTransitions> userMessage;
    Handle<UIChangeLabelText> status;  ///< Its first text is for on, and its second for off.
    Handle<Node> dontShowAgainCheck;

    void ToggleConnection();
    void SetOnlineModeConnection();
    void DontShowAgain();

private:
    bool onlineIsConnected = false;
    bool dontShowAgain = false;
};

}  // namespace quib
