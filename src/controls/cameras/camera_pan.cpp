/*
 * Turns drags on the driving screen into an orbit about the truck. The first drag looks for a
 * CameraPan on the selected mount and moves the camera from the mount to the orbit's holder; later
 * drags turn the two pivots. While enabled, the orbit centres itself on the truck in each
 * LateUpdate and pulls the holder in before obstacles. Cancelling gives the mount back to the
 * follow camera, unless the mount is being destroyed.
 */
#include "controls/cameras/camera_pan.h"

#include "controls/cameras/chase_cameras.h"
#include "controls/cameras/gameplay_camera.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/own_truck.h"
#include "platform/physics.h"

namespace quib {
namespace {

// The orbit's pitch from where the follow camera stands, read back in 0..360 degrees. Past the
// steepest look down it goes over to the steepest look up, as the pitch wraps round.
constexpr float kSteepestDown = 89;
constexpr float kSteepestUp = 340;
constexpr float kClearance = 0.5f;    ///< From the ground, m.
constexpr float kMinDistance = 2.5f;  ///< From the truck, m.
constexpr float kPixelsPerStick = 15;

void MoveCameraTo(const Handle<Node>& mount) {
    if (const auto rig = GameplayCamera::Instance()) rig->RideOn(mount);
}

}  // namespace

void CameraPan::TurnOnPanCamera() {
    horizRotation->SetLocalPose(kZero, kIdentity);
    vertRotation->SetLocalRotation(kIdentity);
    MoveCameraTo(cameraHolder);
    SetEnabled(true);
    followCamera->SetEnabled(false);
}

void CameraPan::TurnOffPanCamera() {
    MoveCameraTo(GetNode());
    SetEnabled(false);
    followCamera->SetEnabled(true);
}

void CameraPan::RotateCamera(Vector2 delta) {
    horizRotation->Rotate({0, delta.x * rotationSpeed, 0});
    float pitch = vertRotation->LocalEulerAngles().x - delta.y * rotationSpeed;
    // From 341, 4 degrees further up give 337, which is held at 340. From 88, 3 degrees further
    // down give 91, which lands on 340 too.
    if (pitch > kSteepestDown && pitch < kSteepestUp) pitch = kSteepestUp;
    vertRotation->SetLocalEulerAngles({pitch, 0, 0});
}

void CameraPan::LateUpdate() {
    const Handle<Node> target = followCamera->targetNode;
    if (!target) return;
    const Vector3 truck = target->Position();
    // Only the heading is taken over, so the orbit does not pitch or roll with the truck.
    GetNode().SetPose(truck, Euler(0, target->EulerAngles().y, 0));
    // Starts from the full distance again, or the pull of an earlier frame would remain after the
    // obstacle has gone.
    cameraHolder->SetLocalPosition({0, followCamera->cameraHeight, -followCamera->distance});

    // The ray ends half a metre below the holder, so that ground close under the camera counts as
    // a hit.
    const Vector3 arm =
        (cameraHolder->Position() - kUp * kClearance - truck) * (isDirectionInverse ? -1.0f : 1.0f);
    if (const auto hit =
            Physics::Raycast(truck, Normalize(arm), Length(arm), followCamera->layerMask)) {
        // Half a metre up from the hit and half a metre back towards the truck. If that leaves 1.8
        // m to the truck, the next line pushes it out to 2.5 m in the same direction.
        const Vector3 clear = hit->point + (kUp - Normalize(arm)) * kClearance - truck;
        cameraHolder->SetPosition(truck + Normalize(clear) * std::max(Length(clear), kMinDistance));
    }
    cameraHolder->LookAt(truck);
}

void CameraPan::OnDestroy() {
    const auto rig = GameplayCamera::Instance();
    // The camera is a child of this mount while it rides here and would be destroyed with it.
    if (rig && rig->GetNode().IsUnder(GetNode())) rig->RideOn({});
    if (const auto area = UIPanCamera::Instance(); area && IsEnabled()) area->CancelPanCamera(true);
}

void UIPanCamera::ActivatePanCamera() {
    const auto cameras = OwnTruckPart<TruckCameras>();
    currentPanCamera = cameras && cameras->selectedCamera
                           ? cameras->selectedCamera->GetComponent<CameraPan>()
                           : nullptr;
    if (!currentPanCamera) return;
    currentPanCamera->TurnOnPanCamera();
    SetActive(true);
}

void UIPanCamera::RotateCamera(Vector2 delta) {
    // A full stick of 1 counts as 15 pixels, which at 0.2 degrees per pixel is 3 degrees a call.
    OnDrag(delta * kPixelsPerStick);
}

void UIPanCamera::CancelPanCamera(bool destroying) {
    // When the mount is going, the camera must not be put back on it, so only the display is
    // reset.
    if (!destroying && isPanCameraActive && currentPanCamera) currentPanCamera->TurnOffPanCamera();
    SetActive(false);
}

void UIPanCamera::OnDrag(Vector2 delta) {
    if (!IsActiveAndEnabled()) return;
    if (isPanCameraActive && currentPanCamera) {
        currentPanCamera->RotateCamera(delta);
    } else {
        ActivatePanCamera();
    }
}

void UIPanCamera::SetActive(bool isActive) {
    isPanCameraActive = isActive;
    if (panCameraIcon) panCameraIcon->SetActive(isActive);
    if (cameraNumberLabel) cameraNumberLabel->SetActive(!isActive);
}

}  // namespace quib
