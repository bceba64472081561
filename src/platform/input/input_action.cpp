/*
 * Turns control values into the Started, Performed and Canceled phases of actions. Each action
 * enters itself in one list; UpdateAll walks it when input changes, and UpdateTimed does so when
 * an action is fresh or still waits to be performed. Update compares the strongest binding with a
 * threshold and raises the phases that follow.
 */
#include "platform/input/input_action.h"

#include "platform/clock.h"
#include "platform/input.h"

namespace quib {
namespace {

constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.375f;

std::vector<InputAction*> actions;

// Keyboard answers only keyboard paths and the other devices only gamepad ones, so W reaches
// "<Gamepad>/rightTrigger" through DesktopKeys. An empty path gives 0.
float ValueAt(InputDevice device, std::string_view path) {
    const std::string_view layout = device == InputDevice::Keyboard ? "<Keyboard>/" : "<Gamepad>/";
    return path.starts_with(layout) ? Input::Value(device, path.substr(layout.size())) : 0;
}

}  // namespace

InputAction::InputAction(std::string name, Type type, std::vector<Binding> bindings)
    : name(std::move(name)), type(type), bindings(std::move(bindings)) {
    actions.push_back(this);
}

InputAction::~InputAction() {
    std::erase(actions, this);
}

void InputAction::SetEnabled(bool enabled) {
    if (std::exchange(isEnabled, enabled) == enabled) return;
    // A button already held when its action is enabled, even at 0.4, must fall to 0.375 before it
    // can start.
    awaitsRelease = enabled && type != Type::Value && std::abs(Strongest().first) > kReleasePoint;
    isFresh = enabled;
    if (!enabled) Update();
}

void InputAction::UpdateAll() {
    // A listener may destroy actions or make new ones.
    for (InputAction* action : std::vector(actions)) {
        if (std::ranges::count(actions, action) > 0) action->Update();
    }
}

void InputAction::UpdateTimed() {
    const auto isTimed = [](const InputAction* action) {
        return action->isFresh || (action->isActive && !action->isPerformed);
    };
    if (std::ranges::any_of(actions, isTimed)) UpdateAll();
}

std::pair<float, InputDevice> InputAction::Strongest() const {
    using enum InputDevice;
    // With nothing moved the last device stays. On a tie the earlier candidate wins.
    std::pair strongest(0.0f, device);
    for (const InputDevice candidate : {Keyboard, Gamepad, DesktopKeys, OnScreen}) {
        for (const Binding& binding : bindings) {
            const float given =
                ValueAt(candidate, binding.path) - ValueAt(candidate, binding.negativePath);
            if (std::abs(given) > std::abs(strongest.first)) strongest = {given, candidate};
        }
    }
    return strongest;
}

void InputAction::Update() {
    isFresh = false;
    const float previous = value;
    std::tie(value, device) = isEnabled ? Strongest() : std::pair(0.0f, device);
    // A button starts above 0.5 and ends at 0.375, so a trigger trembling around 0.45 does
    // neither.
    const float threshold =
        type == Type::Value ? 0 : (isActive || awaitsRelease ? kReleasePoint : kPressPoint);
    if (std::abs(value) <= threshold) {
        value = 0;
        awaitsRelease = isPerformed = false;
        if (std::exchange(isActive, false)) Raise(Phase::Canceled);
        return;
    }
    if (awaitsRelease) return;
    if (!std::exchange(isActive, true)) {
        startedAt = Time::RealNow();
        Raise(Phase::Started);
    }
    const bool isHeldEnough =
        type != Type::HeldButton || Time::RealNow() - startedAt >= kHoldSeconds;
    // A listener to Started may have disabled the action, which cancels it within that call, so
    // isActive is asked again.
    if (isActive && (type == Type::Value ? value != previous : isHeldEnough && !isPerformed)) {
        isPerformed = true;
        Raise(Phase::Performed);
    }
}

}  // namespace quib
