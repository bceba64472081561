/// A fixture that works screens as a player does: through the input queue and real hit-testing.
#pragma once

#include "platform/input.h"
#include "platform/ui.h"
#include "support/runtime_test.h"

namespace quib {

class FingerTest : public RuntimeTest {
protected:
    using RuntimeTest::RuntimeTest;

    /// The screen point in the middle of the rectangle on a component's node.
    static Vector2 At(const Component& widget) {
        return widget.GetComponent<UIRect>()->ScreenRect().Center();
    }

    /// Puts a finger down, or moves it.
    void Hold(Vector2 point, int finger = 0) {
        Input::Feed(TouchEvent{finger, true, point});
        RunFrames();
    }
    void Lift(Vector2 point, int finger = 0) {
        Input::Feed(TouchEvent{finger, false, point});
        RunFrames();
    }
    void Tap(const Component& widget) {
        const Vector2 point = At(widget);
        Hold(point);
        Lift(point);
    }
    /// Rests before it lifts, so nothing is flung.
    void Drag(Vector2 from, Vector2 distance) {
        constexpr int kMoves = 5;
        for (int i = 0; i <= kMoves; ++i) Hold(from + distance * (1.0f * i / kMoves));
        RunSeconds(0.5f);
        Lift(from + distance);
    }
    void Type(std::string text) {
        Input::Feed(TextEvent{std::move(text)});
        RunFrames();
    }
    void Strike(const std::string& key) {
        for (const float value : {1.0f, 0.0f}) {
            Input::Feed(ControlEvent{InputDevice::Keyboard, key, value});
            RunFrames();
        }
    }
};

}  // namespace quib
