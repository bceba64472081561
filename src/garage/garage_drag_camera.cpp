#include "garage/garage_drag_camera.h"

#include <algorithm>

namespace quib {

constexpr float kLeastDrag = 0.0001f;  ///< Pixels.

void GarageDragCamera::OnDrag(Vector2 delta) {
    if (glm::length(delta) <= kLeastDrag) return;
    const float low = centerOfBays.back()->Position().x - endsBuffer;
    const float high = centerOfBays.front()->Position().x + endsBuffer;
    bayCameraPos = draggableCamera->Position();
    float& x = bayCameraPos.x;
    x = x < low || x > high ? Clamp(x, low, high) : x + delta.x / moveAmount;
    draggableCamera->SetPosition(bayCameraPos);
    isBeingDragged = true;
}

void GarageDragCamera::OnPress(bool isDown) {
    if (isDown) return;
    bayCameraPos = draggableCamera->Position();
    const auto distance = [this](const Handle<Node>& bay) {
        return std::abs(bay->Position().x - bayCameraPos.x);
    };
    bayCameraPos.x = std::ranges::min(centerOfBays, {}, distance)->Position().x;
}

void GarageDragCamera::LateUpdate() {
    if (!std::exchange(isBeingDragged, false) && draggableCamera->Position() != bayCameraPos)
        draggableCamera->SetPosition(bayCameraPos);
}

}  // namespace quib
