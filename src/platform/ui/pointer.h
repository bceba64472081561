/// How touches reach components. Each finger, the mouse among them, is followed by itself: it
/// belongs to the touchable rectangle on which it went down until it lifts. A component hears of it
/// by also deriving from one of the listeners, and only while it is enabled.
#pragma once

#include "platform/scene/node.h"

namespace quib {

/// For a component on the node of a touchable rectangle.
class PressListener {
public:
    /// The first finger went down, or the last one lifted. The release also comes when the node is
    /// hidden under the finger, so nothing stays held.
    virtual void OnPress(bool /*isDown*/) {}
    /// After the release, if the finger lifted over the rectangle and was not dragging something.
    virtual void OnClick() {}
    /// The mouse came or went.
    virtual void OnHover(bool /*isOver*/) {}

protected:
    ~PressListener() = default;
};

/// For a component on the touched node or above it. The nearest node that wants the drag gets it.
class DragListener {
public:
    virtual bool WantsDrag() const { return true; }
    virtual void OnDragStart() {}
    /// `delta` is in screen pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// The mouse wheel, in notches; positive is away from the player.
    virtual void OnScroll(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

/// For a component on the node of a touchable rectangle that takes touches only at some points or
/// at some times. A touch that an enabled filter refuses goes on to what the rectangle covers.
class HitFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

class UIPointer {
public:
    /// Where the finger that is being handled is, or else was last, in screen pixels.
    static Vector2 Position() { return position; }
    /// What that finger is pressing. It still is during the release and the click, and empty after.
    static Handle<Node> PressedNode() { return pressed; }
    /// The node that a touch at this screen point would go to.
    static Handle<Node> NodeAt(Vector2 point);

private:
    friend class PointerRouter;

    static inline Vector2 position;
    static inline Handle<Node> pressed;
};

}  // namespace quib
