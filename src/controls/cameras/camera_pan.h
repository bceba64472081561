/// Looking around: a drag over the world takes the follow camera into an orbit about the truck,
/// where it stays until the camera button is pressed.
#pragma once

#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class CameraFollow;

/// On the follow camera's mount, and enabled in its stead while panning.
class CameraPan final : public Component {
public:
    Handle<Node> horizRotation;  ///< The pivot of yaw, a child.
    Handle<Node> vertRotation;   ///< The pivot of pitch, under it.
    Handle<Node> cameraHolder;   ///< What the camera rides, under that.
    Handle<CameraFollow> followCamera;
    float rotationSpeed = 0.2f;       ///< Degrees per pixel.
    bool isDirectionInverse = false;  ///< Looks for obstacles on the far side of the truck.

    void TurnOnPanCamera();
    void TurnOffPanCamera();
    void RotateCamera(Vector2 delta);

    void LateUpdate() override;
    void OnDestroy() override;
};

/// On the area of the driving screen that lies behind every control.
class UIPanCamera final : public Singleton<UIPanCamera>, public DragListener {
public:
    Handle<Node> panCameraIcon;      ///< Shown while panning,
    Handle<Node> cameraNumberLabel;  ///< in place of this.

    bool isPanCameraActive = false;

    /// Does nothing unless the follow camera is selected.
    void ActivatePanCamera();
    /// By a stick's values.
    void RotateCamera(Vector2 delta);
    /// `destroying` says that the mount is going, so the camera only gets off it.
    void CancelPanCamera(bool destroying);

    /// The first one only starts the panning.
    void OnDrag(Vector2 delta) override;

private:
    void SetActive(bool isActive);

    Handle<CameraPan> currentPanCamera;
};

}  // namespace quib
