/*
 * Works out the shots of three chase cameras from the truck's body: a Step returns the mount's
 * next position and the point to look at. CameraFollow and CameraSpeedCam blend a direction of
 * view that lasts from step to step and place the mount behind it, so their RestPosition sets that
 * direction afresh. CameraFollowAngled keeps nothing between steps. All of them read targetBody
 * unchecked, so a truck must have been found first.
 */
#include "controls/cameras/chase_cameras.h"

#include "controls/cameras/gameplay_camera.h"
#include "controls/cameras/underwater_view.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "platform/render/camera.h"

namespace quib {
namespace {

constexpr float kBackingUpSpeed = 0.5f;        ///< m/s.
constexpr float kTurnAroundSpeedSquared = 57;  ///< About 27 km/h.
// How far the velocity pulls the direction of view off the truck's heading, s/m.
constexpr float kFollowDrift = 0.02f;
constexpr float kSpeedCamDrift = 0.1f;
constexpr float kStartHeight = 2;
constexpr float kAngledClearance = 0.5f;
constexpr float kBelowSurface = 0.4f;  ///< Where the camera follows a truck under water, m.

Vector3 Level(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void CameraFollow::SetCameraTarget(Node& node) {
    ChaseCamera::SetCameraTarget(node);
    GetNode().SetPosition(node.Position() + kUp * kStartHeight);
}

void CameraFollow::ZeroCameraPositionAndRotation() {
    if (!FindTarget()) return;
    GetNode().SetLocalRotation(kIdentity);
    GetNode().SetPosition(targetNode->Position());
}

ChaseCamera::Shot CameraFollow::Step(Vector3 position) {
    // Blended before the position, because WantedPosition reads it. With a step of 0.02 s, the
    // default dampenings make up 0.1 of the turn and 0.225 of the way per step.
    velocityDirection =
        Lerp(velocityDirection, WantedDirection(), Time::fixedStep * rotationDampening);
    position = Lerp(position, WantedPosition(), Time::fixedStep * distanceDampening / 2);
    return {KeptAbove(position, MaskOf(Layer::ThickMud)),
            targetBody->Position() + kUp * cameraLookTargetHeight};
}

Vector3 CameraFollow::RestPosition() {
    // Has to come first: WantedPosition would otherwise use the direction left from before.
    velocityDirection = WantedDirection();
    return WantedPosition();
}

Vector3 CameraFollow::WantedDirection() const {
    const Vector3 forward = targetBody->Rotation() * kForward;
    const Vector3 velocity = targetBody->Velocity();
    // Reverse gear alone is not enough. The truck must really move backwards, and fast, or the
    // view would flip during slow manoeuvres or while it still rolls forwards.
    const bool looksBack = IsInReverseGear() && Dot(-forward, velocity) > kBackingUpSpeed &&
                           SqrLength(velocity) > kTurnAroundSpeedSquared;
    // A sideways slide at 20 m/s adds 0.4 to the unit heading and turns the view by about 22
    // degrees. The rotation is added after normalising, so it can also change the length of the
    // arm.
    return Normalize((looksBack ? -forward : forward) + velocity * kFollowDrift) + rotation;
}

Vector3 CameraFollow::WantedPosition() const {
    const Vector3 truck = targetBody->Position();
    Vector3 arm = kUp * cameraHeight - velocityDirection * distance;
    if (const auto hit = Physics::Raycast(truck, Normalize(arm), Length(arm), layerMask)) {
        // The arm now ends a metre above the obstacle that the ray met.
        arm = hit->point + kUp - truck;
    }
    // Pitch is read in 0..360 with nose down positive, so a climb of 20 degrees reads as 340.
    const bool isClimbing = ToEuler(targetBody->Rotation()).x > 180;
    if (isClimbing && Length(Level(arm)) < minDistance) {
        // The sum of the two unit vectors halves the arm's slope. An arm 3 m back and 3 m up, at
        // 45 degrees, becomes one of 3.5 m at 22.5 degrees: about 3.2 m back and 1.3 m up.
        arm = Normalize(Normalize(arm) + Normalize(Level(arm))) * minDistance;
    }
    // From above, the surface would hide a truck that is under water.
    const Vector3 look = truck + kUp * cameraLookTargetHeight;
    // Comes last, since the steps above may raise the arm. With the surface at 8 and the truck at
    // 6, an arm 2 m up is lowered to 1.6.
    if (const std::optional<float> surface = UnderwaterView::SurfaceAbove(look))
        arm.y = std::min(arm.y, *surface - kBelowSurface - truck.y);
    return truck + arm;
}

void CameraFollowAngled::SetCameraTarget(Node& node) {
    ChaseCamera::SetCameraTarget(node);
    GetNode().SetPosition(node.Position() + kUp * kStartHeight);
}

ChaseCamera::Shot CameraFollowAngled::Step(Vector3) {
    const Vector3 truck = targetBody->Position();
    const Quaternion heading = HeadingOf(targetBody->Rotation());
    const Vector3 forward =
        (shouldChangeAngleWithSlope ? targetBody->Rotation() : heading) * kForward;
    const auto pointAt = [&](Vector3 offset) {
        // Right follows the heading and up is the world's, so the truck's roll never tilts the
        // offsets. Only forward may follow the slope.
        return truck + heading * kRight * offset.x + kUp * offset.y + forward * offset.z;
    };
    const Vector3 look = pointAt(cameraLookTargetAdjustment);
    Vector3 eye = pointAt(cameraPositionAdjustment);
    // Reaches a metre past the eye, to notice ground close behind it too.
    if (const auto hit =
            Physics::Raycast(truck, Normalize(eye - truck), Distance(eye, truck) + 1, layerMask)) {
        eye = hit->point + (Normalize(look - eye) + kUp) * kAngledClearance;
    }
    // Starts over the truck in each step and not from the last position, so the mount stays at a
    // fixed share of the way out and does not catch up over time.
    const Vector3 position = Lerp(RestPosition(), eye, Time::fixedStep * distanceDampening);
    // The look point is shifted along with the position, which keeps the view parallel to the line
    // from eye to look.
    return {position, position + look - eye};
}

Vector3 CameraFollowAngled::RestPosition() {
    return targetBody->Position() + kUp * kStartHeight;
}

void CameraSpeedCam::OnEnable() {
    ChaseCamera::OnEnable();
    // Read before any step widens the view, as OnDisable puts this value back.
    if (const auto rig = GameplayCamera::Instance()) fov = rig->cameraMain->fieldOfView;
}

ChaseCamera::Shot CameraSpeedCam::Step(Vector3 position) {
    const Vector3 truck = targetBody->Position();
    // Reverse gear turns the heading at any speed here; the blend below makes the view swing round
    // gradually.
    const Vector3 heading = targetBody->Rotation() * (IsInReverseGear() ? -kForward : kForward);
    const Vector3 direction = Normalize(heading + targetBody->Velocity() * kSpeedCamDrift);
    // The blended direction is shorter than a unit while it swings, so the view narrows in a turn
    // and widens again as it settles.
    SetFieldOfView(fov + SqrLength(velocity) / fovAdjustmentAmount);
    velocity = Lerp(velocity, direction + rotation, Time::fixedStep * rotationDampening);

    // Normalised, so that the distance holds even while the blended direction is short.
    const Vector3 wanted = truck - Normalize(velocity) * distance + kUp * cameraHeight;
    position = Lerp(position, wanted, Time::fixedStep * distanceDampening);
    return {KeptAbove(position, layerMask | MaskOf(Layer::ThickMud)),
            truck + kUp * cameraLookTargetHeight};
}

Vector3 CameraSpeedCam::RestPosition() {
    velocity = targetBody->Rotation() * kForward;
    return targetBody->Position() - velocity * distance + kUp * cameraHeight;
}

void CameraSpeedCam::SetFieldOfView(float degrees) {
    if (const auto rig = GameplayCamera::Instance()) rig->cameraMain->fieldOfView = degrees;
}

}  // namespace quib
