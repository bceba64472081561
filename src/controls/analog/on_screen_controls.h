/// Controls on the screen that pose as a gamepad's, so that a finger drives the same actions.
#pragma once

#include <string>
#include <vector>

#include "platform/input/input_action.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class OnScreenControl : public Component {
public:
    std::string controlPath;  ///< Such as "<Gamepad>/rightTrigger".

protected:
    /// The value stays until another is sent.
    void SendValueToControl(float value) const;
    /// For a path that names a stick.
    void SendValueToControl(Vector2 value) const;
};

class OnScreenButton final : public OnScreenControl, public PressListener {
public:
    float sign = 1;  ///< Sent while it is pressed.

    void OnPress(bool isDown) override { SendValueToControl(isDown ? sign : 0); }
};

/// The knob of a stick.
class OnScreenStickX final : public OnScreenControl, public PressListener, public DragListener {
public:
    float movementRange = 50;  ///< From rest to full travel, design units.

    void Start() override { startPosition = GetNode().LocalPosition(); }
    void OnPress(bool isDown) override;
    void OnDrag(Vector2 delta) override;

private:
    Vector2 PointerPosition() const;
    void Deflect(Vector2 offset);

    Vector3 startPosition;
    Vector2 pointerDownPosition;  ///< In the parent's space.
};

/// Hides the touch controls while a keyboard or a gamepad is driving, and names in their place the
/// keys or the gamepad's buttons that do the same.
class OnScreenControlsToggle final : public Singleton<OnScreenControlsToggle> {
public:
    std::vector<Handle<Node>> controls;
    std::vector<Handle<Node>> keyHints;  ///< Shown while the keyboard drives.
    std::vector<Handle<Node>> padHints;  ///< Shown while a gamepad drives.

    void TurnOn() { ShowFor(InputDevice::OnScreen); }
    /// For the device that was used last.
    void TurnOff(InputDevice device) { ShowFor(device); }

private:
    void ShowFor(InputDevice device);

    InputDevice shownFor = InputDevice::OnScreen;
};

}  // namespace quib
