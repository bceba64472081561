/*
 * Translates SDL's event queue into the events that Input takes, and drives the force feedback
 * device. Pump drains the queue, and keys, axes and removals pass through their own handlers
 * before they reach Input::Feed. The name tables link both directions: they name the control in
 * each event fed and answer whether a name exists. Force feedback stands apart from the queue, and
 * its calls do nothing until OpenFeedback has found a device.
 */
#include "platform/input/sdl_devices.h"

#include <fmt/core.h>

#include "platform/render/graphics.h"
#include "platform/screen.h"

namespace quib {
namespace {

constexpr uint32_t kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC | SDL_INIT_SENSOR;

// In the order of SDL's enumerations.
constexpr std::array<std::string_view, 15> kButtonNames = {
    "buttonSouth",   "buttonEast", "buttonWest",     "buttonNorth",     "select",
    "guide",         "start",      "leftStickPress", "rightStickPress", "leftShoulder",
    "rightShoulder", "dpad/up",    "dpad/down",      "dpad/left",       "dpad/right"};
// OnAxis reads the endings of these names: "/y" flips the axis and "Trigger" picks the smaller
// dead zone, so a renamed axis can change how it behaves.
constexpr std::array<std::string_view, 6> kAxisNames = {
    "leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y", "leftTrigger", "rightTrigger"};

// Scancodes stand for places on the keyboard, so "a" is the same key under any layout. Both Enter
// keys share one name and feed the same control.
const std::map<int, std::string>& KeyNames() {
    static const auto names = [] {
        std::map<int, std::string> all = {
            {SDL_SCANCODE_UP, "upArrow"},
            {SDL_SCANCODE_DOWN, "downArrow"},
            {SDL_SCANCODE_LEFT, "leftArrow"},
            {SDL_SCANCODE_RIGHT, "rightArrow"},
            {SDL_SCANCODE_SPACE, "space"},
            {SDL_SCANCODE_ESCAPE, "escape"},
            {SDL_SCANCODE_RETURN, "enter"},
            {SDL_SCANCODE_KP_ENTER, "enter"},
            {SDL_SCANCODE_TAB, "tab"},
            {SDL_SCANCODE_BACKSPACE, "backspace"},
            {SDL_SCANCODE_DELETE, "delete"},
            {SDL_SCANCODE_HOME, "home"},
            {SDL_SCANCODE_END, "end"},
            {SDL_SCANCODE_PAGEUP, "pageUp"},
            {SDL_SCANCODE_PAGEDOWN, "pageDown"},
            {SDL_SCANCODE_LSHIFT, "leftShift"},
            {SDL_SCANCODE_RSHIFT, "rightShift"},
            {SDL_SCANCODE_LCTRL, "leftCtrl"},
            {SDL_SCANCODE_RCTRL, "rightCtrl"},
            {SDL_SCANCODE_LALT, "leftAlt"},
            {SDL_SCANCODE_SEMICOLON, "semicolon"},
        };
        for (int i = 0; i < 26; ++i) all[SDL_SCANCODE_A + i] = static_cast<char>('a' + i);
        // SDL puts 0 after 9, so index 0 gives "1" and index 9 gives (9 + 1) % 10, "0".
        for (int i = 0; i < 10; ++i) all[SDL_SCANCODE_1 + i] = std::to_string((i + 1) % 10);
        for (int i = 0; i < 12; ++i) all[SDL_SCANCODE_F1 + i] = fmt::format("f{}", i + 1);
        return all;
    }();
    return names;
}

/// From shares of the window, counted from its top left.
Vector2 ToPixels(float x, float y) {
    // The result counts from the bottom left: a y of 0.25 from the top becomes 0.75 of the height.
    return Vector2(x, 1 - y) * Screen::Size();
}

// The mouse is fed as touch 0. Dividing by the window's own size gives shares, which hold even
// where window units are not pixels. The sizes start at 1 because SDL leaves them alone when the
// window is no longer found.
void FeedMouse(uint32_t window, int x, int y, bool isDown) {
    int width = 1, height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(window), &width, &height);
    Input::Feed(TouchEvent{
        0, isDown, ToPixels(static_cast<float>(x) / width, static_cast<float>(y) / height)});
}

void FeedGamepad(std::string_view control, float value) {
    Input::Feed(ControlEvent{InputDevice::Gamepad, std::string(control), value});
}

}  // namespace

SdlDevices::SdlDevices() {
    // Otherwise SDL would also report each finger as a mouse, and one touch would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(kSubsystems);
    SDL_StopTextInput();
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // SDL reports only the sensors that are open. As just accelerometers are opened, Pump can
        // take each sensor update for a tilt without asking its type.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
    }
}

SdlDevices::~SdlDevices() {
    SDL_QuitSubSystem(kSubsystems);
}

bool SdlDevices::IsKey(std::string_view name) {
    return std::ranges::any_of(KeyNames(), [name](const auto& key) { return key.second == name; });
}

bool SdlDevices::IsGamepadControl(std::string_view name) {
    return std::ranges::count(kButtonNames, name) + std::ranges::count(kAxisNames, name) > 0;
}

void SdlDevices::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_TEXTINPUT: Input::Feed(TextEvent{event.text.text}); break;
            case SDL_MOUSEMOTION:
                // The state holds a bit for each button held, so movement without the left one is
                // fed as a touch that is up.
                FeedMouse(event.motion.windowID, event.motion.x, event.motion.y,
                          event.motion.state & SDL_BUTTON_LMASK);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                FeedMouse(event.button.windowID, event.button.x, event.button.y,
                          event.button.state == SDL_PRESSED);
                break;
            case SDL_MOUSEWHEEL: Input::Feed(WheelEvent{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Fingers count from 1 because 0 is the mouse. Their places already come as shares
                // of the window.
                Input::Feed(TouchEvent{1 + static_cast<uint16_t>(event.tfinger.fingerId),
                                       event.type != SDL_FINGERUP,
                                       ToPixels(event.tfinger.x, event.tfinger.y)});
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // Here `which` is a device index, but in the removal event it is an instance id.
                // The map is keyed by the instance id so that the removal finds its entry.
                gamepads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] =
                    SDL_GameControllerOpen(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED: OnGamepadRemoved(event.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                // SDL knows further buttons, such as paddles, that have no name here. The test
                // keeps them from reading past the table.
                if (event.cbutton.button < kButtonNames.size())
                    FeedGamepad(kButtonNames[event.cbutton.button], event.cbutton.state);
                break;
            case SDL_CONTROLLERAXISMOTION: OnAxis(event.caxis); break;
            case SDL_SENSORUPDATE: {
                // The sensor reports the push that holds the device up, along its upright axes.
                const float* push = event.sensor.data;
                // Dividing by gravity gives a length of about 1 at rest. With the sensor's x axis
                // pointing up, it reads (9.8, 0, 0), which becomes (0, -1, 0): the pull downwards,
                // not the push.
                Input::Feed(TiltEvent{Vector3(push[1], -push[0], -push[2]) / SDL_STANDARD_GRAVITY});
                break;
            }
            default: break;
        }
    }
}

void SdlDevices::OnKey(const SDL_KeyboardEvent& key) {
    // Without the test for repeats, holding F11 would keep switching back and forth. The key is
    // still fed below as "f11".
    if (key.keysym.scancode == SDL_SCANCODE_F11 && key.state && !key.repeat)
        Graphics::ToggleFullScreen();
    if (const auto name = KeyNames().find(key.keysym.scancode); name != KeyNames().end()) {
        Input::Feed(
            ControlEvent{InputDevice::Keyboard, name->second, static_cast<float>(key.state)});
    }
}

void SdlDevices::OnAxis(const SDL_ControllerAxisEvent& axis) {
    if (axis.axis >= kAxisNames.size()) return;
    const std::string_view name = kAxisNames[axis.axis];
    // SDL counts y downwards, so the sign turns to make up positive. The lowest value, -32768,
    // lands just beyond -1, which the clamp in InverseLerp absorbs.
    const float raw =
        static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX * (name.ends_with("/y") ? -1 : 1);
    const float deadZone = name.ends_with("Trigger") ? 0.03f : 0.125f;
    // The dead zone works on the size, and the sign is put back afterwards. A stick pushed halfway
    // up reads -16384, so raw is 0.5 and the result (0.5 - 0.125) / (0.95 - 0.125), about 0.45.
    // From 0.95 on it is 1, so a stick need not reach its very edge.
    FeedGamepad(name, Sign(raw) * InverseLerp(deadZone, 0.95f, std::abs(raw)));
}

void SdlDevices::OnGamepadRemoved(SDL_JoystickID id) {
    // An unknown id extracts an empty node, and nothing is closed.
    if (const auto gamepad = gamepads.extract(id)) SDL_GameControllerClose(gamepad.mapped());
    // Every control goes back to 0, so that one held at the moment of removal does not depend on a
    // release event.
    for (const std::string_view name : kButtonNames) FeedGamepad(name, 0);
    for (const std::string_view name : kAxisNames) FeedGamepad(name, 0);
}

void SdlDevices::OpenFeedback() {
    if (haptic || SDL_NumHaptics() == 0) return;
    haptic = SDL_HapticOpen(0);
    // Creates the effect and starts it at no force, so that later calls only have to update its
    // level.
    SetFeedbackForce(0);
}

void SdlDevices::SetFeedbackAutoCenter(bool isOn) {
    constexpr int kFullCentring = 100;  // %.
    if (haptic && (SDL_HapticQuery(haptic) & SDL_HAPTIC_AUTOCENTER) != 0)
        SDL_HapticSetAutocenter(haptic, isOn ? kFullCentring : 0);
}

void SdlDevices::StopFeedback() {
    if (haptic && forceEffect >= 0) SDL_HapticStopEffect(haptic, forceEffect);
}

void SdlDevices::CloseFeedback() {
    // Closing the device destroys its effects, so the id must be forgotten too, or the next device
    // would be asked to update an effect it never had.
    if (haptic) SDL_HapticClose(std::exchange(haptic, nullptr));
    forceEffect = -1;
}

// The effect has no end, so a force lasts until the next call changes it. The sign of the level
// gives the side, and 0.5 becomes 16383.
void SdlDevices::SetFeedbackForce(float force) {
    if (!haptic) return;
    SDL_HapticEffect effect{};
    effect.constant = {.type = SDL_HAPTIC_CONSTANT,
                       .direction = {SDL_HAPTIC_CARTESIAN, {1, 0, 0}},
                       .length = SDL_HAPTIC_INFINITY,
                       .level = static_cast<int16_t>(Clamp(force, -1, 1) * INT16_MAX)};
    // A failed creation leaves the id negative, and the next call tries again.
    if (forceEffect >= 0) {
        SDL_HapticUpdateEffect(haptic, forceEffect, &effect);
    } else if (forceEffect = SDL_HapticNewEffect(haptic, &effect); forceEffect >= 0) {
        SDL_HapticRunEffect(haptic, forceEffect, 1);
    }
}

}  // namespace quib
