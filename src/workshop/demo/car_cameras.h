/// The demo's camera rig, and the switcher of its presets. Both sit on the camera's node.
#pragma once

#include <span>

#include "platform/scene/node.h"

namespace quib {

/// It moves after each frame, since that is when the cars are shown between two steps.
class CarCameras : public Component {
public:
    enum class Cameras { SmoothLookAt, MouseOrbit, FixedTo, Map };

    Cameras mycamera = Cameras::SmoothLookAt;
    Handle<Node> target;
    Handle<Node> mtarget;  ///< The car, of which `target` may be a part.

    float distance = 10;       ///< From the target, m.
    float height = 2.5f;       ///< Above it, m.
    float yawAngle = 0;        ///< From the target's heading, degrees.
    float pitchAngle = -2.5f;  ///< Of a fixed view only, degrees.

    bool dampFixedCamera = false;        ///< A fixed view sways as the car speeds up and brakes.
    bool mouseOrbitFixedCamera = false;  ///< And then also follows the mouse.
    bool driverView = false;

    // The orbit.
    float xSpeed = 10;  ///< Degrees per unit of the mouse's axis.
    float ySpeed = 10;
    float yMinLimit = -20;  ///< Degrees.
    float yMaxLimit = 80;
    float distanceMin = 4;  ///< m.
    float distanceMax = 30;
    float mouseDamping = 10;  ///< 1/s.

    float x = 0;  ///< The orbit's yaw, degrees.
    float y = 0;  ///< Its pitch.

    /// Takes off one full turn first, if there is more than one.
    static float ClampAngle(float angle, float min, float max);

    void Start() override { mtarget = target; }
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void ReadMouse();
    void Chase();
    void Orbit();
    void Ride();
    void Hover();

    Vector3 velocity;       ///< The car's in the last step, in its own frame.
    Vector3 deltaMovement;  ///< The sway, in the target's frame, m.
    float deltaPitchAngle = 0;
};

class CarCamerasController : public Component {
public:
    static constexpr int kMapPreset = 7;  ///< The camera key goes through those before it.

    Vector3 externalSize;  ///< Of what the car tows, m.

    int i = 0;  ///< The present preset.

    void SetCamera(int index, const Handle<Node>& target, bool newTarget);
    /// The greatest of the summed sizes along an axis, without wheels and fuel tanks.
    float FindMaxBoundingSize(std::span<const Handle<Collider>> colliders) const;

    void Start() override;
    void Update() override;
};

}  // namespace quib
