/// The button that switches the winch, lit while that is on, and the cursor with which a gamepad
/// aims the anchor.
#pragma once

#include "controls/buttons/control_buttons.h"

namespace quib {

class UIPanel;

class WinchButton final : public Singleton<WinchButton, ControlButtons> {
public:
    Handle<Node> winchCursor;  ///< A child of uiPanel, shown while aiming.
    Handle<UIPanel> uiPanel;   ///< Bounds the cursor.

    bool isWinchCursorActive = false;  ///< The cursor is being moved.

    /// Shows the state of the player's winch.
    void Toggle();
    void On() { Paint(true); }
    void Off() { Paint(false); }
    /// Shows the winch as off, if the scene has such a button.
    static void TurnOffWinch();

    void OnPress(bool down) override;
};

}  // namespace quib
