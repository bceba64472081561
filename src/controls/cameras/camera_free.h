/// A camera on a boom that the player swings about the truck at will.
#pragma once

#include "platform/event.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

/// An area of the screen that is there only while a camera wants its drags.
class CameraTouchContainer final : public Singleton<CameraTouchContainer>, public DragListener {
public:
    static inline Event<Vector2> DragEventUpdate;  ///< Screen pixels.

    void TurnOn() { GetNode().SetActive(true); }
    void TurnOff() { GetNode().SetActive(false); }

    void OnDrag(Vector2 delta) override { DragEventUpdate(delta); }
};

/// On the mount, which is the tip of the boom.
class CameraFree final : public Component {
public:
    Handle<Node> horizRotation;  ///< The pivot of yaw.
    Handle<Node> vertRotation;   ///< The pivot of pitch, under it.
    float rotationSpeed = 0.2f;  ///< Degrees per pixel.

    /// Clamps how far an angle in 0..360 is from level. A result below 180 comes a full turn on.
    static float ClampAngle(float angle, float from, float to);

    void RotateCamera(Vector2 delta);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quib
