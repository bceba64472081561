/// The switches of the multiplayer menu.
#pragma once

#include "platform/realtime.h"

namespace quib {

class UIChangeLabelText;
class UILabel;
class UIOnScreenControlTransitions;
class UIToggle;

/// Connects and disconnects. A connection that is not there a few seconds after the switch went on
/// is named on the switch's error line, and the switch stays on.
class MultiplayerOnOff final : public Component {
public:
    Handle<UIToggle> toggle;
    Handle<Node> multiplayerIndicator;  ///< On the menu's tab, while the switch is on.
    Handle<UILabel> errorLabel;
    Handle<UILabel> connectionStatus;

    /// Moves the switch and nothing else.
    void Show(bool isOn);
    /// Says why the connection could not be made, once the switch has had time to connect, and
    /// until it is next used.
    void ShowError(DisconnectCause cause);
    void HideError();

    void Awake() override;

private:
    Routine CheckConnectionIE();
    void ShowError();

    RoutineHandle checking;  ///< From switching on to the look at the connection.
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
