/*
 * Keeps the enabled cameras in one shared list, put in order when it is read, and converts between
 * world space and pixels. WorldToScreenPoint chains the view, the projection and PixelRect;
 * ScreenPointToRay goes back without inverting a matrix, straight from the view's height.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene.h"
#include "platform/screen.h"

namespace quib {
namespace {

std::vector<Camera*> cameras;

}  // namespace

const std::vector<Camera*>& Camera::All() {
    // Depth is a public field that may change between calls, so the order is checked at each one.
    // Cameras of equal depth have no fixed order.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth))
        std::ranges::sort(cameras, {}, &Camera::depth);
    return cameras;
}

Handle<Camera> Camera::Main() {
    const auto found = std::ranges::find(All(), nullptr, &Camera::target);
    return found == cameras.end() ? nullptr : *found;
}

Rect Camera::PixelRect() const {
    const Vector2 size = target ? Vector2(target->Width(), target->Height()) : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x,
            viewport.height * size.y};
}

Matrix4 Camera::WorldToView() const {
    // The node's scale is left out.
    return glm::affineInverse(Compose(GetNode().Position(), GetNode().Rotation()));
}

Matrix4 Camera::Projection() const {
    const Rect pixels = PixelRect();
    const float shape = aspect > 0 ? aspect : pixels.width / pixels.height;
    if (const float half = orthographicSize; half > 0) {
        return glm::orthoLH_NO(-half * shape, half * shape, -half, half, nearClipPlane,
                               farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, shape, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector4 seen = WorldToView() * Vector4(point, 1);
    const Vector4 clip = Projection() * seen;
    const Rect pixels = PixelRect();
    // Over w, the view spans -1..1, hence the half size: 0.5 in 800 pixels lands 200 right of the
    // centre. A w of 0 must not divide.
    return {pixels.Center() + Vector2(clip) / (clip.w == 0 ? 1 : clip.w) * pixels.Size() / 2.0f,
            seen.z};
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Rect pixels = PixelRect();
    // In half heights on both axes: at 1600 by 900 the right edge is 800 / 450 = 1.78.
    const Vector3 offset((pixel - pixels.Center()) / (pixels.height / 2), 0);
    const Node& node = GetNode();
    if (orthographicSize > 0) {
        return {node.Position() + node.TransformDirection(offset * orthographicSize),
                node.Forward()};
    }
    const float spread = std::tan(fieldOfView * kDegToRad / 2);
    return {node.Position(), node.TransformDirection(Normalize(kForward + offset * spread))};
}

void Camera::OnEnable() {
    cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras, this);
}

}  // namespace quib
