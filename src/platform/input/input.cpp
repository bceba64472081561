/*
 * Collects input events in one queue and presents them as the state of the current frame. Feed
 * only appends; BeginFrame drops what belonged to the last frame, pumps the devices and hands
 * events to the Take overloads until one refuses, which leaves that event and those behind it for
 * the next frame. Control values, touches and the mouse position last from frame to frame, while
 * presses, typing and wheel turns do not. Reading and feeding go through a static pointer to the
 * State that the one Input owns, so they need it to exist.
 */
#include "platform/input.h"

#include <deque>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/input/sdl_devices.h"

namespace quib {
namespace {

// Several keys may share a control. Their values add up within -1..1, so Q and E pull rightStick/y
// opposite ways.
struct KeyAsControl {
    std::string_view key;
    std::string_view control;
    float value = 1;
};

/// What lets a keyboard do all that a gamepad can. README.md lists these for the player.
constexpr KeyAsControl kDesktopKeys[] = {
    {"w", "rightTrigger"},     {"s", "leftTrigger"},      {"a", "dpad/left"},
    {"d", "dpad/right"},       {"space", "buttonEast"},   {"escape", "start"},
    {"c", "leftShoulder"},     {"m", "select"},           {"f", "rightStickPress"},
    {"r", "dpad/up"},          {"g", "dpad/down"},        {"e", "rightStick/y"},
    {"q", "rightStick/y", -1}, {"i", "rightStick/y"},     {"k", "rightStick/y", -1},
    {"l", "rightStick/x"},     {"j", "rightStick/x", -1},
};

// An axis is its positive side less its negative one: Zoom with leftTrigger at 0.75 and
// rightTrigger at 0.25 gives 0.5. Names left out are empty and add nothing.
struct NamedAxis {
    std::string_view name;
    std::string_view positiveKey;
    std::string_view negativeKey;
    std::string_view gamepadControl;
    std::string_view negativeGamepadControl;
};

constexpr NamedAxis kNamedAxes[] = {
    {"Horizontal", "rightArrow", "leftArrow", "leftStick/x"},
    {"Vertical", "upArrow", "downArrow", "leftStick/y"},
    {"rightstickleftright", "l", "j", "rightStick/x"},
    {"rightstickupdown", "i", "k", "rightStick/y"},
    {"Throttle", "w", "", "rightTrigger"},
    {"Brake", "s", "", "leftTrigger"},
    {"Zoom", "", "", "leftTrigger", "rightTrigger"},
    {"MoveUp", "pageUp", "", "dpad/up"},
    {"MoveDown", "pageDown", "", "dpad/down"},
    {"LeftBumper", "q", "", "leftShoulder"},
    {"RightBumper", "e", "", "rightShoulder"},
    {"Camera", "c", "", "buttonNorth"},
    {"NextCamera", "n", "", "buttonWest"},
    {"Reset", "backspace", "", "buttonEast"},
    {"Save", "enter", "", "start"},
    {"StartOver", "home", "", "select"},
};

// Throws for a name that is not in the table, and upper and lower case differ. The reference is
// into the constant table, so it stays good.
const NamedAxis& FindAxis(std::string_view name) {
    const NamedAxis* axis = std::ranges::find(kNamedAxes, name, &NamedAxis::name);
    if (axis == std::end(kNamedAxes))
        throw std::out_of_range("there is no input axis " + std::string(name));
    return *axis;
}

}  // namespace

// Its methods ask for held keys through Input's static functions, so `state` must already point
// here when an event is taken.
struct Input::State {
    std::optional<SdlDevices> devices;
    std::deque<InputEvent> queue;
    std::array<std::map<std::string, float, std::less<>>, 4> values;  ///< By device.
    std::vector<Touch> touches;
    Vector2 mouse;
    Vector3 acceleration;
    bool isEnteringText = false;

    // Of this frame.
    std::set<std::string, std::less<>> pressed;
    // A tap that fits in one frame is in both sets. Names carry no device here: keys and gamepad
    // controls share the sets.
    std::set<std::string, std::less<>> released;
    // Unlike `pressed`, this also gets a key that is reported down again while held.
    std::set<std::string, std::less<>> typedKeys;
    std::string typedText;
    std::vector<Keystroke> keystrokes;
    Vector2 mouseDelta;
    float wheel = 0;

    float& Slot(InputDevice device, std::string_view control) {
        return values[static_cast<int>(device)][std::string(control)];
    }

    // The modifiers are read after the event's own value was stored, so pressing leftCtrl itself
    // already counts as Ctrl held.
    Keystroke Stroke(std::string key, std::string text, bool isRepeat = false) const {
        const auto isEitherHeld = [](std::string_view modifier) {
            return IsKeyHeld(fmt::format("left{}", modifier)) ||
                   IsKeyHeld(fmt::format("right{}", modifier));
        };
        return {std::move(key), std::move(text), isRepeat, isEitherHeld("Ctrl"),
                isEitherHeld("Shift")};
    }

    void PresentKeysAsControls() {
        values[static_cast<int>(InputDevice::DesktopKeys)].clear();
        for (const auto& [key, control, value] : kDesktopKeys) {
            float& slot = Slot(InputDevice::DesktopKeys, control);
            if (IsKeyHeld(key) && !isEnteringText) slot = Clamp(slot + value, -1, 1);
        }
    }

    // Each returns false for an event that has to wait for the next frame.

    bool Take(const ControlEvent& event) {
        const bool isKey = event.device == InputDevice::Keyboard;
        // A press is a rise past 0.5: from 0.4 to 0.6 counts, from 0.6 to 0.9 does not. The old
        // value also tells a repeat from a first stroke.
        const float before = std::exchange(Slot(event.device, event.control), event.value);
        if (event.value > 0.5f && before <= 0.5f) pressed.insert(event.control);
        if (event.value <= 0.5f && before > 0.5f) released.insert(event.control);
        if (isKey && event.value > 0) {
            typedKeys.insert(event.control);
            keystrokes.push_back(Stroke(event.control, "", before > 0));
        }
        // DesktopKeys must be rebuilt before the actions read it. They are updated for each event,
        // not once per frame, so a press and a release in the same frame both reach them.
        if (isKey) PresentKeysAsControls();
        if (!isEnteringText) InputAction::UpdateAll();
        return true;
    }
    bool Take(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        // A press may move the keys to another field, and a release may send a form.
        const bool pressesOrLifts = touch == touches.end() ? event.isDown : !event.isDown;
        if (pressesOrLifts && !keystrokes.empty()) return false;
        if (touch == touches.end()) {
            if (event.isDown) touches.push_back({event.id, Touch::Phase::Began, event.position});
        } else if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) {
            // Began and Ended must each last a frame. When a tap goes down and up at once, the
            // lift waits until ForgetLastFrame has made the touch Stationary.
            return false;
        } else {
            touch->phase = event.isDown ? Touch::Phase::Moved : Touch::Phase::Ended;
            // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 4 + 6 =
            // 10.
            touch->delta += event.position - std::exchange(touch->position, event.position);
        }
        // Finger 0 also gets here when it is up and not in the list, which moves the mouse with no
        // button held. Refused events have returned above, so the mouse does not run ahead of its
        // touch.
        if (event.id == 0) mouseDelta += event.position - std::exchange(mouse, event.position);
        return true;
    }
    bool Take(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }
    bool Take(const TextEvent& event) {
        typedText += event.text;
        keystrokes.push_back(Stroke("", event.text));
        return true;
    }
    bool Take(const TiltEvent& event) {
        acceleration = event.acceleration;
        return true;
    }

    void ForgetLastFrame() {
        // Ended touches must go first, as the loop below would turn them into Stationary ones that
        // never leave.
        std::erase_if(touches,
                      [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
        for (Touch& touch : touches) touch = {touch.id, Touch::Phase::Stationary, touch.position};
        pressed.clear();
        released.clear();
        typedKeys.clear();
        typedText.clear();
        keystrokes.clear();
        mouseDelta = {};
        wheel = 0;
    }
};

// Only a window brings devices. With another display, input comes from Feed and SetOnScreenControl
// alone.
Input::Input(const ApplicationOptions& options) : ownedState(std::make_unique<State>()) {
    state = ownedState.get();
    if (options.display == Display::Window) state->devices.emplace();
}

Input::~Input() {
    state = nullptr;
}

void Input::BeginFrame() {
    state->ForgetLastFrame();
    if (state->devices) state->devices->Pump();
    while (!state->queue.empty() &&
           std::visit([](const auto& event) { return state->Take(event); }, state->queue.front())) {
        // An event leaves the queue only once it is taken. A Feed during the call joins the back,
        // which in a deque leaves the reference to the front valid.
        state->queue.pop_front();
    }
    // A held button can come due in a frame without events.
    if (!state->isEnteringText) InputAction::UpdateTimed();
}

void Input::Feed(InputEvent event) {
    state->queue.push_back(std::move(event));
}

// Cuts at the first slash only, so "<Gamepad>/dpad/up" becomes "dpad/up"; a path without a slash
// is used whole. An unchanged value wakes no action.
void Input::SetOnScreenControl(std::string_view path, float value) {
    float& slot = state->Slot(InputDevice::OnScreen, path.substr(path.find('/') + 1));
    if (std::exchange(slot, value) != value) InputAction::UpdateAll();
}

bool Input::IsKnownControl(InputDevice device, std::string_view control) {
    return device == InputDevice::Keyboard ? SdlDevices::IsKey(control)
                                           : SdlDevices::IsGamepadControl(control);
}

float Input::Value(InputDevice device, std::string_view control) {
    const auto& values = state->values[static_cast<int>(device)];
    if (const auto found = values.find(control); found != values.end()) return found->second;

    // A stick's four directions are halves of its axes.
    const size_t slash = control.find("Stick/");
    // The axes must stop here: an x axis that was never reported would otherwise ask for itself
    // without end.
    if (slash == std::string_view::npos || control.ends_with("/x") || control.ends_with("/y"))
        return 0;
    const bool isVertical = control.ends_with("up") || control.ends_with("down");
    const bool isPositive = control.ends_with("up") || control.ends_with("right");
    // With leftStick/x at -0.6, leftStick/left gives 0.6 and leftStick/right gives 0.
    const float axis =
        Value(device, std::string(control.substr(0, slash)) + (isVertical ? "Stick/y" : "Stick/x"));
    return std::max(isPositive ? axis : -axis, 0.0f);
}

bool Input::WasKeyPressed(std::string_view key) {
    return state->pressed.contains(key);
}

bool Input::WasKeyReleased(std::string_view key) {
    return state->released.contains(key);
}

bool Input::WasKeyTyped(std::string_view key) {
    return state->typedKeys.contains(key);
}

float Input::GetAxis(std::string_view name) {
    constexpr float kMouseSensitivity = 0.1f;
    if (name == "Mouse X") return state->mouseDelta.x * kMouseSensitivity;
    if (name == "Mouse Y") return state->mouseDelta.y * kMouseSensitivity;
    if (name == "Mouse ScrollWheel") return state->wheel * kMouseSensitivity;
    const NamedAxis& axis = FindAxis(name);
    // Opposite keys cancel out, and the gamepad is added to them: rightArrow with the stick at
    // -0.4 gives 0.6.
    const float keys =
        static_cast<float>(IsKeyHeld(axis.positiveKey) - IsKeyHeld(axis.negativeKey));
    const float gamepad = Value(InputDevice::Gamepad, axis.gamepadControl) -
                          Value(InputDevice::Gamepad, axis.negativeGamepadControl);
    return Clamp(keys + gamepad, -1, 1);
}

// Looks at the positive side only, and throws for the mouse axes, which are not in the table.
bool Input::GetButtonDown(std::string_view name) {
    const NamedAxis& axis = FindAxis(name);
    return state->pressed.contains(axis.positiveKey) ||
           state->pressed.contains(axis.gamepadControl);
}

// The view is good until the next BeginFrame, which changes the list.
std::span<const Touch> Input::Touches() {
    return state->touches;
}

Vector2 Input::MousePosition() {
    return state->mouse;
}

float Input::Wheel() {
    return state->wheel;
}

Vector3 Input::Acceleration() {
    return isAccelerometerEnabled ? state->acceleration : kZero;
}

void Input::SetTextEntry(bool isOn) {
    state->isEnteringText = isOn;
    if (state->devices) isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

const std::string& Input::TypedText() {
    return state->typedText;
}

std::span<const Keystroke> Input::Keystrokes() {
    return state->keystrokes;
}

std::string Input::Clipboard() {
    if (!state->devices) return "";
    // SDL allocates this text, so SDL must free it; the returned string is a copy.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text.get();
}

void Input::SetClipboard(const std::string& text) {
    if (state->devices) SDL_SetClipboardText(text.c_str());
}

// Like the other feedback calls below, does nothing without devices.
void Input::OpenFeedback() {
    if (state->devices) state->devices->OpenFeedback();
}

void Input::SetFeedbackAutoCenter(bool isOn) {
    if (state->devices) state->devices->SetFeedbackAutoCenter(isOn);
}

void Input::SetFeedbackForce(float force) {
    if (state->devices) state->devices->SetFeedbackForce(force);
}

void Input::StopFeedback() {
    if (state->devices) state->devices->StopFeedback();
}

void Input::CloseFeedback() {
    if (state->devices) state->devices->CloseFeedback();
}

}  // namespace quib
