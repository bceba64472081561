/// The three cameras that drive along with the truck. Lengths are metres from its origin, and a
/// dampening is the share of the way that is made up in a second.
#pragma once

#include "controls/cameras/camera_behaviour.h"

namespace quib {

/// Swings in behind the truck, or in front of it when it backs up fast.
class CameraFollow final : public ChaseCamera {
public:
    float cameraLookTargetHeight = 1.5f;
    float cameraHeight = 2;
    float distance = 4;
    float minDistance = 3.5f;  ///< Along the ground, while the truck climbs.
    float rotationDampening = 5;
    float distanceDampening = 22.5f;  ///< Counts half.
    Vector3 rotation;                 ///< Added to the direction of view.

    /// Also puts the mount over the node, from where it swings out.
    void SetCameraTarget(Node& node) override;
    void ZeroCameraPositionAndRotation();

private:
    Shot Step(Vector3 position) override;
    Vector3 RestPosition() override;
    Vector3 WantedDirection() const;
    Vector3 WantedPosition() const;

    Vector3 velocityDirection;  ///< The direction of view, blended.
};

/// Keeps one place beside the truck. Its offsets are to the right, up and forward.
class CameraFollowAngled final : public ChaseCamera {
public:
    Vector3 cameraLookTargetAdjustment;
    Vector3 cameraPositionAdjustment;
    float distanceDampening = 5;  ///< Times the step, the share of the way out from over the truck.
    bool shouldChangeAngleWithSlope = false;

    /// Also puts the mount over the node.
    void SetCameraTarget(Node& node) override;

private:
    Shot Step(Vector3 position) override;
    Vector3 RestPosition() override;
};

/// Trails loosely, with a wider view.
class CameraSpeedCam final : public ChaseCamera {
public:
    float cameraLookTargetHeight = 1.5f;
    float cameraHeight = 2;
    float distance = 4;
    float rotationDampening = 5;
    float distanceDampening = 5;
    Vector3 rotation;               ///< Added to the direction of view.
    float fovAdjustmentAmount = 1;  ///< The view widens by up to one over this, degrees.

    void OnEnable() override;
    void OnDisable() override { SetFieldOfView(fov); }

private:
    Shot Step(Vector3 position) override;
    Vector3 RestPosition() override;
    static void SetFieldOfView(float degrees);

    Vector3 velocity;  ///< The direction of view, blended.
    float fov = 60;    ///< The gameplay camera's own, degrees.
};

}  // namespace quib
