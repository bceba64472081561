/// The player's devices: keys, gamepads, fingers (the mouse is one) and tilt.
///
/// Devices and scripts alike put events into one queue, which is read at the start of each frame.
/// Keys are named by their place on a US keyboard: "a", "1", "f1", "upArrow", "space", "escape",
/// "enter", "tab", "backspace", "delete", "home", "end", "leftShift", "leftCtrl". A gamepad's
/// controls are "buttonSouth", "leftTrigger", "leftShoulder", "start", "select", "dpad/up",
/// "leftStick/x", "leftStickPress" and their like.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/application.h"
#include "platform/input/input_action.h"
#include "platform/maths.h"

namespace quib {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;  ///< The mouse is 0.
    Phase phase = Phase::Began;
    Vector2 position;  ///< Pixels.
    Vector2 delta;     ///< Since the last frame.
};

/// A key that is reported down again counts as a repeat.
struct ControlEvent {
    InputDevice device;
    std::string control;
    float value;  ///< 0..1, or -1..1 for a stick.
};
struct TouchEvent {
    int id;
    bool isDown;
    Vector2 position;
};
struct WheelEvent {
    float notches;
};
struct TextEvent {
    std::string text;
};
struct TiltEvent {
    Vector3 acceleration;
};

/// A key going down or repeating, or the text that typing made. Text comes after the key that made
/// it. The modifiers are those held at that moment, so a quick Ctrl+A counts however short.
struct Keystroke {
    std::string key;   ///< Empty for text.
    std::string text;  ///< UTF-8; empty for a key.
    bool isRepeat = false;
    bool isCtrlHeld = false;
    bool isShiftHeld = false;
};
/// A TouchEvent of finger 0 that is not down also moves the mouse.
using InputEvent = std::variant<ControlEvent, TouchEvent, WheelEvent, TextEvent, TiltEvent>;

class Input {
public:
    static inline bool isAccelerometerEnabled = true;

    /// The application owns the one instance.
    explicit Input(const ApplicationOptions& options);
    ~Input();
    void BeginFrame();

    static void Feed(InputEvent event);
    /// For the on-screen controls. `path` is such as "<Gamepad>/rightTrigger"; actions hear it at
    /// once.
    static void SetOnScreenControl(std::string_view path, float value);
    static bool IsKnownControl(InputDevice device, std::string_view control);
    static float Value(InputDevice device, std::string_view control);

    static bool IsKeyHeld(std::string_view key) { return Value(InputDevice::Keyboard, key) > 0; }
    /// In this frame.
    static bool WasKeyPressed(std::string_view key);
    static bool WasKeyReleased(std::string_view key);
    /// Pressed in this frame, or repeated by being held.
    static bool WasKeyTyped(std::string_view key);

    /// The developer tools' named axes ("Horizontal", "Mouse X") and buttons ("Reset").
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name) { return GetAxis(name) > 0; }
    static bool GetButtonDown(std::string_view name);

    /// A finger is in the list for at least two frames: one Began and one Ended.
    static std::span<const Touch> Touches();
    static Vector2 MousePosition();
    /// Notches turned in this frame, positive away from the player.
    static float Wheel();
    /// In g, along the screen's right, up and out. Zero without a sensor.
    static Vector3 Acceleration();

    /// While text is being entered, keys drive no action.
    static void SetTextEntry(bool isOn);
    /// UTF-8, in this frame.
    static const std::string& TypedText();
    /// This frame's keys and text, in the order in which they came. A touch that begins or ends
    /// after something was typed waits for the next frame, so that what a text field reads of a
    /// frame all came while the same field had the keys.
    static std::span<const Keystroke> Keystrokes();
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Takes the first steering wheel or stick that can push back, and starts its push at none.
    /// Nothing happens without such a device, or when it is open already.
    static void OpenFeedback();
    /// Whether the device's own spring centres it.
    static void SetFeedbackAutoCenter(bool isOn);
    /// Pushes the open device sideways, -1..1.
    static void SetFeedbackForce(float force);
    /// Ends the push, and then lets the device go.
    static void StopFeedback();
    static void CloseFeedback();

private:
    struct State;

    static inline State* state = nullptr;
    std::unique_ptr<State> ownedState;
};

}  // namespace quib
