/// Lets the keys and a gamepad work the screens as a finger does. The arrows, the d-pad or the left
/// stick move a ring to the nearest control in that direction, and Enter or the gamepad's south
/// button taps the one in the ring. Along a slider in the ring they move its value instead. Only
/// what a finger could reach takes part, so a dialog keeps the ring to itself. A real touch puts
/// the ring away until the next arrow.
#pragma once

#include "platform/ui/rect.h"

namespace quib {

class UIFocus {
public:
    /// The game turns it off while the same keys drive.
    static inline bool isEnabled = true;
    /// Drawn around the focused button; it should lie on a screen above all others. Optional.
    static inline Handle<UIWidget> ring;
    static constexpr float kRingMargin = 6;  ///< Between a button and the ring, design units.

    static Handle<Node> Focused() { return focused; }

    /// Once a frame, after the touches and before the keys reach the inputs.
    static void Update();

private:
    static void Move(Vector2 direction);
    /// False when the ring is on no slider that runs this way.
    static bool Slide(Vector2 direction);
    static void Press();
    static void ShowRing();

    static inline Handle<Node> focused;
    static inline bool isReleaseDue = false;  ///< The tap goes up in the next frame.
    static inline Vector2 tapPoint;           ///< Screen pixels.
    static inline Vector2 lastPad;            ///< The d-pad and the stick in the last frame.
    static inline bool wasSouthDown = false;  ///< The gamepad's south button, in the last frame.
};

}  // namespace quib
