#include "controls/vosk_controls.h"

namespace quib {
namespace {

using Actions = VoskControls::IGameplayActions;
using enum InputAction::Type;

struct Entry {
    const char* name;
    InputAction::Type type;
    void (Actions::*handler)(const VoskControls::Context&);
    std::vector<InputAction::Binding> bindings;
};

// "Camera" comes before "CameraRotateMode", so that on release it still sees that the button was
// held.
const Entry kGameplay[] = {
    {"Throttle",
     Value,
     &Actions::OnThrottle,
     {{"<Gamepad>/rightTrigger"}, {"<Gamepad>/buttonWest"}, {"<Keyboard>/upArrow"}}},
    {"Brake",
     Value,
     &Actions::OnBrake,
     {{"<Gamepad>/leftTrigger"}, {"<Gamepad>/buttonSouth"}, {"<Keyboard>/downArrow"}}},
    {"Steer",
     Value,
     &Actions::OnSteer,
     {{"<Gamepad>/leftStick/x"},
      {"<Gamepad>/dpad/right", "<Gamepad>/dpad/left"},
      {"<Keyboard>/rightArrow", "<Keyboard>/leftArrow"}}},
    {"Camera", Button, &Actions::OnCamera, {{"<Gamepad>/leftShoulder"}}},
    {"CameraRotateMode", HeldButton, &Actions::OnCameraRotateMode, {{"<Gamepad>/leftShoulder"}}},
    {"CameraRotateX", Value, &Actions::OnCameraRotateX, {{"<Gamepad>/rightStick/x"}}},
    {"CameraRotateY", Value, &Actions::OnCameraRotateY, {{"<Gamepad>/rightStick/y"}}},
    {"WinchCursorX", Value, &Actions::OnWinchCursorX, {{"<Gamepad>/rightStick/x"}}},
    {"WinchCursorY", Value, &Actions::OnWinchCursorY, {{"<Gamepad>/rightStick/y"}}},
    {"Winch", Button, &Actions::OnWinch, {{"<Gamepad>/rightStickPress"}}},
    {"ShiftDown", Button, &Actions::OnShiftDown, {{"<Gamepad>/rightStick/down"}}},
    {"ShiftUp", Button, &Actions::OnShiftUp, {{"<Gamepad>/rightStick/up"}}},
    {"Handbrake", Button, &Actions::OnHandbrake, {{"<Gamepad>/buttonEast"}}},
    {"Flip", Button, &Actions::OnFlip, {{"<Gamepad>/rightShoulder"}, {"<Keyboard>/backspace"}}},
    {"Menu", Button, &Actions::OnMenu, {{"<Gamepad>/start"}}},
    {"DiffRange", Button, &Actions::OnDiffRange, {{"<Gamepad>/dpad/up"}}},
    {"DiffLock", Button, &Actions::OnDiffLock, {{"<Gamepad>/dpad/down"}}},
    {"Map", Button, &Actions::OnMap, {{"<Gamepad>/select"}}},
};

}  // namespace

VoskControls::VoskControls() {
    for (const Entry& entry : kGameplay) {
        actions.emplace_back(entry.name, entry.type, entry.bindings)
            .onPhase.Subscribe([this, handler = entry.handler](const Context& context) {
                if (receiver) (receiver->*handler)(context);
            });
    }
}

InputAction& VoskControls::FindAction(std::string_view name) {
    const auto found = std::ranges::find(actions, name, &InputAction::Name);
    if (found == actions.end()) throw std::out_of_range("there is no action " + std::string(name));
    return *found;
}

void VoskControls::SetEnabled(bool enabled) {
    for (InputAction& action : actions) action.SetEnabled(enabled);
}

}  // namespace quib
