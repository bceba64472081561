/// The components that let a finger move things.
#pragma once

#include "platform/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"

namespace quib {

/// Moves its content behind the clipping panel of its node, by drag and by mouse wheel, as far as
/// there are rectangles to see. Content that fits stays at the top left.
class UIScrollView final : public Component, public DragListener {
public:
    Handle<Node> content;  ///< A child.
    bool scrollsX = false;
    bool scrollsY = true;
    Handle<UIRect> scrollBar;  ///< Optional; a child that shows the share and place of the view.
    Event<> onDragged;         ///< After each step of a drag.

    /// 0 at the left or top, 1 at the right or bottom.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    /// Moves the content by design units, as far as it can go.
    void Scroll(Vector2 distance);
    bool IsDragging() const { return isDragging; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool WantsDrag() const override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override { isDragging = false; }
    void OnScroll(float notches) override;

private:
    /// The content's local positions at the two ends of scrolling.
    struct Range {
        Vector2 start;
        Vector2 end;
    };

    Range FindRange() const;
    void ShowScrollBar();

    Vector2 velocity;  ///< Design units per second.
    Vector2 dragged;   ///< In this frame, design units.
    bool isDragging = false;
};

/// Lets a finger carry a node about, as long as its middle stays in the safe area.
class UIDragObject final : public Component, public DragListener {
public:
    Handle<Node> target;  ///< The component's own node when empty.

    void OnDrag(Vector2 delta) override;
};

}  // namespace quib
