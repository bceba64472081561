/// Actions: what the player means, whichever device says it.
///
/// An action follows the strongest of its bindings. A value action is started and performed when it
/// leaves 0, performed at each change, and canceled back at 0. A button is started and performed
/// when pressed and canceled when released; a held button is performed only after kHoldSeconds.
#pragma once

#include <string>
#include <vector>

#include "platform/event.h"

namespace quib {

enum class InputDevice {
    Keyboard,
    Gamepad,      ///< All of them together.
    DesktopKeys,  ///< Further keys, presented as a gamepad's controls.
    OnScreen,     ///< The touch controls, presented as a gamepad's controls.
};

class InputAction {
public:
    enum class Type { Value, Button, HeldButton };
    enum class Phase { Started, Performed, Canceled };

    /// Paths are such as "<Keyboard>/upArrow" and "<Gamepad>/leftStick/x".
    struct Binding {
        std::string path;
        std::string negativePath;  ///< With one, the two make an axis from -1 to 1.
    };
    struct Context {
        Phase phase;
        float value;
        InputDevice device;
    };

    static constexpr float kHoldSeconds = 0.4f;

    Event<const Context&> onPhase;

    /// Actions hear of a change in the order of their creation. A new one is disabled.
    InputAction(std::string name, Type type, std::vector<Binding> bindings);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name; }
    bool IsEnabled() const { return isEnabled; }
    /// Disabling cancels. A button that is already down when it is enabled waits for the next
    /// press.
    void SetEnabled(bool enabled);

private:
    friend class Input;

    static void UpdateAll();
    /// Only those that may change without an event: one being held, or one just enabled.
    static void UpdateTimed();
    void Update();
    std::pair<float, InputDevice> Strongest() const;
    void Raise(Phase phase) { onPhase({phase, value, device}); }

    std::string name;
    Type type;
    std::vector<Binding> bindings;

    bool isEnabled = false;
    bool isFresh = false;
    bool isActive = false;
    bool isPerformed = false;
    bool awaitsRelease = false;
    float value = 0;
    InputDevice device = InputDevice::Keyboard;
    double startedAt = 0;
};

}  // namespace quib
