/// The button that switches the winch, red while that is on and white while it is off, and the
/// cursor with which a gamepad aims the anchor. Where a hook fails, a notice under the cursor says
/// why for a few seconds.
#pragma once

#include <array>

#include "controls/buttons/control_buttons.h"

namespace quib {

class UIPanel;

class WinchButton final : public Singleton<WinchButton, ControlButtons> {
public:
    enum class Miss { Nothing, OutOfReach };

    Handle<Node> winchCursor;  ///< A child of uiPanel, shown while aiming.
    Handle<UIPanel> uiPanel;   ///< Bounds the cursor.
    Handle<Node> missNotices;  ///< A child of uiPanel, holding one notice for each `Miss`.
    std::array<Handle<Node>, 2> missNotice;
    float missNoticeSeconds = 2.5f;  ///< How long a notice shows, s.

    static inline float alpha = 1;  ///< Of the plate's paint.

    bool isWinchCursorActive = false;  ///< The cursor is being moved.

    /// Shows the state of the player's winch.
    void Toggle();
    /// Red while the winch is on, white while it is off.
    void On() { Paint(kRed, alpha); }
    void Off() { Paint(kWhite, alpha); }
    /// Shows the winch as off, if the scene has such a button.
    static void TurnOffWinch();
    /// Says why nothing was hooked at this screen point, if the scene has such a button.
    static void TellMiss(Miss miss, Vector2 screenPoint);

    void OnPress(bool down) override;

private:
    Routine HideMissIE();

    RoutineHandle missRoutine;
};

}  // namespace quib
