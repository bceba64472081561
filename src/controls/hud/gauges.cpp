/*
 * Turns nodes to the truck's heading, pitch and engine speed every frame, and carries a camera
 * beside a target. Without a truck, target or drivetrain the last pose stays.
 */
#include "controls/hud/gauges.h"

#include "controls/own_truck.h"
#include "platform/render/camera.h"
#include "platform/screen.h"
#include "platform/ui/rect.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr float kSideViewDistance = 5;  ///< m.
/// Below this the HUD is faded out, as for a photograph.
constexpr float kShownOpacity = 0.5f;

// The alphas multiply from the piece itself up to the root, so a faded parent fades what is in it:
// 0.8 within 0.5 gives 0.4, which counts as hidden.
float OpacityOf(const UIRect& rect) {
    float opacity = 1;
    for (const Node* node = &rect.GetNode(); node; node = node->Parent().Get()) {
        if (const Handle<UIRect> area = node->GetComponent<UIRect>()) opacity *= area->alpha;
    }
    return opacity;
}

}  // namespace

void Compass::Update() {
    if (const Handle<Node> truck = OwnTruck())
        GetNode().SetLocalEulerAngles({0, truck->EulerAngles().y, 0});
}

void Inclinometer::Update() {
    if (const Handle<Node> truck = OwnTruck())
        GetNode().SetLocalEulerAngles({2 * truck->EulerAngles().x, 0, 0});
}

void InclinometerCamera::Update() {
    if (!target) return;
    // Taking the yaw alone keeps the camera level, so the truck's tilt shows in its picture.
    const Quaternion across = Euler(0, target->EulerAngles().y - 90, 0);
    GetNode().SetPose(target->Position() - across * kForward * kSideViewDistance, across);
    if (frame) FitToFrame();
}

void InclinometerCamera::FitToFrame() {
    Camera& camera = *GetComponent<Camera>();
    const bool isShown =
        frame->GetNode().IsActiveInHierarchy() && OpacityOf(*frame) > kShownOpacity;
    if (camera.IsEnabled() != isShown) camera.SetEnabled(isShown);
    if (!isShown) return;
    const Rect pixels = frame->ScreenRect();
    const Vector2 screen = Screen::Size();
    camera.viewport = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x,
                       pixels.height / screen.y};
}

void Tach3D::Update() {
    if (!drivetrain) return;
    // At 3000 rpm a factor of 0.5 adds 150 degrees; a negative factor counts as 0 and leaves the
    // needle at rest.
    const float angle = tachoMeterNeedleAngle + drivetrain->rpm * std::max(RPMFactor, 0.0f) / 10;
    tachoMeterNeedleNode->SetLocalEulerAngles({90, -angle, 0});
}

}  // namespace quib
