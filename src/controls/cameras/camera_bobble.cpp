/*
 * Swaps the near clip plane, the shadow distance and the sun's shadow bias between one set of
 * values for the cab and one for outside. A dangling part remembers the joint limits it has on
 * waking, so that they can be put back later.
 */
#include "controls/cameras/camera_bobble.h"

#include "controls/cameras/gameplay_camera.h"
#include "platform/render/camera.h"
#include "platform/render/settings.h"

namespace quib {
namespace {

/// All in metres.
struct Closeness {
    float nearClipPlane;
    float shadowDistance;
    float shadowBias;
};
constexpr Closeness kInCab{0.1f, 1.1f, 0.02f};
constexpr Closeness kOutside{0.3f, 30, 0.1f};

void Use(const Closeness& closeness) {
    // Without a camera or a sun that value is skipped, while the shadow distance is set in any
    // case.
    if (const auto rig = GameplayCamera::Instance())
        rig->cameraMain->nearClipPlane = closeness.nearClipPlane;
    qualitySettings.shadowDistance = closeness.shadowDistance;
    if (const auto sun = Light::Instance()) sun->shadowBias = closeness.shadowBias;
}

}  // namespace

void CameraBobbleElement::Awake() {
    if (const auto joint = GetComponent<ConfigurableJoint>()) angularLimits = joint->angular;
}

void CameraBobbleElement::RestoreJointLimits() {
    if (const auto joint = GetComponent<ConfigurableJoint>()) joint->angular = angularLimits;
}

void CameraBobble::TurnOn() {
    isOn = true;
    Use(kInCab);
}

void CameraBobble::TurnOff() {
    isOn = false;
    Use(kOutside);
}

void CameraBobble::OnDestroy() {
    // The shadow settings belong to the whole scene, so the cab's would outlast the truck.
    if (isOn) TurnOff();
}

}  // namespace quib
