/// The rectangles that screens are made of. A node carries at most one.
#pragma once

#include "platform/color.h"
#include "platform/scene/node.h"

namespace quib {

class Canvas;

/// An area on its node. By itself it is invisible: something to anchor to, to fade or to touch.
class UIRect : public Component {
public:
    Vector2 size;              ///< Design units.
    Vector2 pivot{0.5f};       ///< Where the node lies in the area, 0..1 from the bottom left.
    Vector2 offset;            ///< Shifts the area, but not the node's children.
    float alpha = 1;           ///< Opacity of this and of everything under it.
    bool isTouchable = false;  ///< Takes the touches on it, and keeps them from what it covers.

    /// The area in the node's own space.
    virtual Rect LocalRect() const;
    /// The upright box around the area, in screen pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 point) const;

    virtual void Draw(Canvas&) const {}
};

/// A rectangle that shows something. Disabling it hides it, but not its children.
class UIWidget : public UIRect {
public:
    Color color = kWhite;
};

/// A layer of a screen. Disabling it hides everything under it.
class UIPanel : public UIRect {
public:
    int depth = 0;       ///< Added to the depth of the panel above; a higher one is drawn later.
    bool clips = false;  ///< What sticks out of the area is neither drawn nor touched.
};

/// The top of a screen, on a node at the origin. Its area is the whole window.
class UIRoot final : public UIPanel {
public:
    float manualHeight = 720;  ///< Design units from the bottom of the window to the top.
    float minimumWidth =
        960;  ///< A window too narrow for this many units shows everything smaller.

    /// The root at or above a node. Throws when there is none.
    static UIRoot& Of(const Node& node);
    /// Those that are active and enabled, in the order in which they became so.
    static const std::vector<UIRoot*>& Shown();

    float PixelsPerUnit() const;
    Rect LocalRect() const override;
    /// What notches and rounded corners leave of the window, in design units.
    Rect SafeArea() const;
    /// Between a screen point and the world position of a node under this root.
    Vector2 ToScreen(Vector3 position) const;
    Vector3 FromScreen(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Where a node of a screen is, in screen pixels.
Vector2 ScreenPointOf(const Node& node);
/// A screen point in the own space of a node of a screen.
Vector2 LocalPointOf(const Node& node, Vector2 screenPoint);
/// The upright box around a rectangle after `transform` has been applied to its corners.
Rect EnclosingRect(const Rect& rect, const Matrix4& transform);

}  // namespace quib
