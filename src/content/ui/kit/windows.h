/// The pieces that hold other pieces.
#pragma once

#include <string>

#include "content/ui/kit/slot.h"
#include "platform/ui.h"

namespace quib::kit {

/// Sides of the window or of a slot.
inline constexpr Vector2 kTopLeft{-1, 1}, kTop{0, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{-1, 0}, kMiddle{0, 0}, kRightSide{1, 0};
inline constexpr Vector2 kBottomLeft{-1, -1}, kBottom{0, -1}, kBottomRight{1, -1};

/// A new root. Returns its child "Safe", a panel that keeps to the safe area. Every window shows
/// at least 960 by 720 units, and a wide one up to 1680 across.
Node& Screen(Node& scene, std::string name, int depth = 0);
/// A layer that covers the same area as the one that it is in, to be shown and hidden as one.
Node& Layer(Node& parent, std::string name, int depth = 0);
/// An area that stays at a side of a screen or layer, the theme's margin and `shift` away from it.
/// Its node is a child of the anchored one, at rest at zero, so it may be tweened or dragged.
Slot Dock(Node& screen, std::string name, Vector2 side, Vector2 size, Vector2 shift = {});
/// A colour over the whole window that takes every touch.
UISprite& Cover(Node& screen, std::string name, Color color);

/// A dark panel that takes the touches on it. Returns the room inside.
Slot Card(const Slot& slot, std::string name, float padding = GetTheme().padding);
/// The height of a card that holds this many rows.
float CardHeight(float rows);

struct DialogParts {
    Node& node;  ///< Inactive at first. Activating it dims the screen and pops the card up.
    UILabel& title;
    Slot body;
};
DialogParts Dialog(Node& screen, std::string name, std::string title, Vector2 size);

struct ListParts {
    UIScrollView& view;
    UIGrid& grid;
    Slot row;  ///< Every row is built in this slot; the grid then puts it in its place.
};
ListParts List(const Slot& slot, std::string name, float rowHeight = GetTheme().rowHeight);

/// A bubble with a bobbing arrow whose tip is at the middle of the slot, which is where the
/// returned node lies. `direction` is the way that the arrow points: up, down, left or right.
Node& Hint(const Slot& slot, std::string name, std::string text, Vector2 direction);

}  // namespace quib::kit
