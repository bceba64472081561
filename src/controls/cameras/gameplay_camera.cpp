/*
 * Makes the camera a child of a mount at no offset, so that it moves with whatever moves the
 * mount.
 */
#include "controls/cameras/gameplay_camera.h"

#include "controls/cameras/truck_cameras.h"
#include "controls/own_truck.h"

namespace quib {

void GameplayCamera::RideOn(const Handle<Node>& mount) {
    GetNode().SetParent(mount, /*keepWorldPose=*/false);
    GetNode().SetLocalPose(kZero, kIdentity);
}

void GameplayCamera::SetToStarting() {
    // Lets go first, so that without a truck the camera is left at the world's origin.
    RideOn({});
    if (const auto cameras = OwnTruckPart<TruckCameras>()) cameras->SetCurrentCamera();
}

}  // namespace quib
