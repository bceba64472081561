/// Controls with a value from 0 to 1 along the rectangle of their node.
#pragma once

#include "platform/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widgets/sprite.h"

namespace quib {

class UIProgressBar : public Component {
public:
    Handle<UISprite> foreground;  ///< Optional; filled as far as the value.
    Handle<Node> thumb;           ///< Optional; a child that is moved to the value.
    bool isVertical = false;      ///< Grows upwards instead of to the right.
    float endMargin = 0;          ///< What the track leaves free at each end, design units.
    int steps = 0;                ///< The number of values that it can take; 0 is any.
    /// Raised when the value really changes while the bar is on screen, whoever changes it.
    Event<> onChange;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void OnEnable() override { Show(); }

protected:
    /// The value at a point in the node's own space, before clamping.
    float ValueAt(Vector2 point) const;

private:
    /// Where the values 0 and 1 lie along the bar, in the node's own space.
    Vector2 Track() const;
    void Show();

    float value = 0;
};

/// A bar that jumps to a touch and follows it.
class UISlider final : public UIProgressBar, public PressListener, public DragListener {
public:
    Event<> onDragFinished;  ///< The finger has lifted.

    void Awake() override { GetComponent<UIRect>()->isTouchable = true; }
    void OnPress(bool isDown) override;
    void OnDrag(Vector2) override { FollowFinger(); }

private:
    void FollowFinger();
};

}  // namespace quib
