/*
 * Holds the mount at its built offset from the truck, turned by heading alone.
 */
#include "controls/cameras/camera_detached.h"

namespace quib {

void CameraDetached::Awake() {
    startingDirection = GetNode().LocalPosition();
    startingAngles = GetNode().LocalEulerAngles();
}

void CameraDetached::Update() {
    if (!FindTarget()) return;
    const Node& truck = *targetNode;
    const Vector3 arm = truck.Right() * startingDirection.x + kUp * startingDirection.y +
                        truck.Forward() * startingDirection.z;
    // On a slope the truck's axes are not square to the vertical, which alters the arm's length,
    // so it is scaled back to the built distance.
    GetNode().SetPose(truck.Position() + Normalize(arm) * Length(startingDirection),
                      Euler(startingAngles + kUp * truck.EulerAngles().y));
}

}  // namespace quib
