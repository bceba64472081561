/*
 * Moves one camera about the garage's rig and turns another towards its target. The drift works on
 * the offset from the rig, so its limits follow the rig wherever that stands. Height and
 * horizontal course are handled apart: the first bounces between two limits, the second is chosen
 * anew only when the camera has gone too far.
 */
#include "controls/menu_cameras/menu_drift_cameras.h"

#include "controls/menu_cameras/menu_cameras.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace quib {
namespace {

constexpr float kBounceMargin = 0.05f;  ///< m.
constexpr float kAimScatter = 10;       ///< How far beside the rig it may aim, m.

}  // namespace

void MenuHomeCamera::Update() {
    const Vector3 rig = MenuCameras::Instance()->GetNode().Position();
    Vector3 offset = GetNode().Position() - rig;
    if (offset.y >= maxHeight || offset.y <= minHeight) {
        isSinking = offset.y >= maxHeight;
        // Put back just inside the limit: with a maximum of 10, a height of 10.01 becomes 9.95 and
        // the camera starts to sink.
        offset.y = isSinking ? maxHeight - kBounceMargin : minHeight + kBounceMargin;
    }
    if (Length(offset) > maxDistance) {
        const auto scatter = [] { return Random::Shared().Range(-kAimScatter, kAimScatter); };
        // Aims at a random point near the rig, without normalising. From x = 36 with a scatter of
        // 4 the direction is -32, which at a speed of 0.05 makes 1.6 m/s.
        currentDirection = {scatter() - offset.x, 0, scatter() - offset.z};
    }
    const Vector3 velocity =
        currentDirection * horizontalSpeed + kUp * (isSinking ? -verticalSpeed : verticalSpeed);
    GetNode().SetPosition(rig + offset + velocity * Time::Delta());
}

Vector3 MenuSmoothCamera::Bezier2(Vector3 start, Vector3 control, Vector3 end, float t) {
    // Blends the two legs and then the results; at t = 0.5 that is a quarter of start, half of
    // control and a quarter of end.
    return glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t);
}

Vector3 MenuSmoothCamera::Bezier3(Vector3 start, Vector3 startControl, Vector3 endControl,
                                  Vector3 end, float t) {
    return glm::mix(Bezier2(start, startControl, endControl, t),
                    Bezier2(startControl, endControl, end, t), t);
}

void MenuSmoothCamera::LateUpdate() {
    const Quaternion wanted = LookRotation(target->Position() - GetNode().Position());
    // With smooth on and damping left at 0 the share is 0, and the node does not turn.
    GetNode().SetRotation(smooth ? Slerp(GetNode().Rotation(), wanted, Time::Delta() * damping)
                                 : wanted);
}

}  // namespace quib
