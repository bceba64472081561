/*
 * Moves the camera while a drag goes on and otherwise holds it at bayCameraPos. A drag writes both
 * the camera and that place; a release only changes the place, and LateUpdate then puts the camera
 * there.
 */
#include "garage/garage_drag_camera.h"

#include <algorithm>

namespace quib {

constexpr float kLeastDrag = 0.0001f;  ///< Pixels.
/// A bay is only chosen when it is nearer than this; otherwise the first is.
constexpr float kFarthestBay = 1000;

float GarageDragCamera::XOf(const Handle<Node>& bay) const {
    const Handle<Node> parent = draggableCamera->Parent();
    return parent ? parent->InverseTransformPoint(bay->Position()).x : bay->Position().x;
}

bool GarageDragCamera::IsReady() const {
    return draggableCamera && !centerOfBays.empty() &&
           std::ranges::all_of(centerOfBays, [](const Handle<Node>& bay) { return bool(bay); });
}

void GarageDragCamera::OnDrag(Vector2 delta) {
    if (glm::length(delta) <= kLeastDrag || !IsReady()) return;
    const float low = XOf(centerOfBays.back()) - endsBuffer;
    const float high = XOf(centerOfBays.front()) + endsBuffer;
    bayCameraPos = draggableCamera->LocalPosition();
    float& x = bayCameraPos.x;
    // The limits are tested before the step, so one drag may pass the end and the next only brings
    // the camera back. With high at 10, x at 9.9 and 40 pixels at 80 per metre, x becomes 10.4,
    // then 10.
    x = x < low || x > high ? Clamp(x, low, high) : x + delta.x / moveAmount;
    draggableCamera->SetLocalPosition(bayCameraPos);
    isBeingDragged = true;
}

void GarageDragCamera::OnPress(bool isDown) {
    if (isDown || !IsReady()) return;
    bayCameraPos = draggableCamera->LocalPosition();
    const auto distance = [this](const Handle<Node>& bay) {
        return std::abs(XOf(bay) - bayCameraPos.x);
    };
    const auto nearest = std::ranges::min_element(centerOfBays, {}, distance);
    bayCameraPos.x = XOf(distance(*nearest) < kFarthestBay ? *nearest : centerOfBays.front());
}

void GarageDragCamera::LateUpdate() {
    if (!draggableCamera) return;
    // Reading the flag also clears it, so it covers only the frame of the drag.
    if (!std::exchange(isBeingDragged, false) && draggableCamera->LocalPosition() != bayCameraPos)
        draggableCamera->SetLocalPosition(bayCameraPos);
}

}  // namespace quib
