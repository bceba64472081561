/*
 * Touches become values on the control path, and the stick moves its knob by the same offset that
 * it sends. The toggle is separate and picks which group of nodes is visible for the device in
 * use.
 */
#include "controls/analog/on_screen_controls.h"

#include "platform/input.h"
#include "platform/ui/rect.h"

namespace quib {

void OnScreenControl::SendValueToControl(float value) const {
    Input::SetOnScreenControl(controlPath, value);
}

void OnScreenControl::SendValueToControl(Vector2 value) const {
    Input::SetOnScreenControl(controlPath + "/x", value.x);
    Input::SetOnScreenControl(controlPath + "/y", value.y);
}

void OnScreenStickX::OnPress(bool isDown) {
    if (isDown) pointerDownPosition = PointerPosition();
    // Press and release both centre the knob and send zero.
    Deflect({});
}

void OnScreenStickX::OnDrag(Vector2) {
    // Measured from where the finger landed, so a touch off centre causes no jump. With a range of
    // 50, a drag of 80 to the right is cut to 50 and sends x = 1.
    Deflect(ClampLength(PointerPosition() - pointerDownPosition, movementRange));
}

Vector2 OnScreenStickX::PointerPosition() const {
    return LocalPointOf(*GetNode().Parent(), UIPointer::Position());
}

void OnScreenStickX::Deflect(Vector2 offset) {
    GetNode().SetLocalPosition(startPosition + Vector3(offset, 0));
    SendValueToControl(offset / movementRange);
}

void OnScreenControlsToggle::ShowFor(InputDevice device) {
    // Merged before the comparison, so that going between the two keyboard kinds changes nothing.
    if (device == InputDevice::DesktopKeys) device = InputDevice::Keyboard;
    if (std::exchange(shownFor, device) == device) return;
    for (const Handle<Node>& control : controls)
        control->SetActive(device == InputDevice::OnScreen);
    for (const Handle<Node>& hint : keyHints) hint->SetActive(device == InputDevice::Keyboard);
    for (const Handle<Node>& hint : padHints) hint->SetActive(device == InputDevice::Gamepad);
}

}  // namespace quib
