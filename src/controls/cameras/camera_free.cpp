/*
 * Turns the two pivots of the boom by the screen's drags, which it hears only while enabled.
 */
#include "controls/cameras/camera_free.h"

namespace quib {

float CameraFree::ClampAngle(float angle, float from, float to) {
    // With limits of 0 and 45, an angle of 300 folds to 60, is held at 45 and comes back as 405.
    const float clamped = Clamp(angle > 180 ? 360 - angle : angle, from, to);
    return clamped < 180 ? clamped + 360 : clamped;
}

void CameraFree::RotateCamera(Vector2 delta) {
    horizRotation->Rotate({0, delta.x * rotationSpeed, 0});
    vertRotation->Rotate({-delta.y * rotationSpeed, 0, 0});
}

void CameraFree::OnEnable() {
    CameraTouchContainer::DragEventUpdate.Subscribe(this, &CameraFree::RotateCamera);
    if (const auto area = CameraTouchContainer::Instance()) area->TurnOn();
}

void CameraFree::OnDisable() {
    CameraTouchContainer::DragEventUpdate.Unsubscribe(this);
    if (const auto area = CameraTouchContainer::Instance()) area->TurnOff();
}

}  // namespace quib
