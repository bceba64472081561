/// Glides the content of a scroll view, which stops at the view's ends. Anything else, and anything
/// in world space, it moves like a position tween.
#pragma once

#include "platform/ui/tween.h"

namespace quib {

class TweenScrollView : public TweenPosition {
public:
    /// Glides from where the node is now. With no duration it jumps.
    static TweenScrollView& Begin(Node& node, float duration, Vector3 position);

    Vector3 Value() const;
    void SetValue(Vector3 value);

    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

private:
    void Apply(float factor) override { SetValue(glm::mix(from, to, factor)); }
};

}  // namespace quib
