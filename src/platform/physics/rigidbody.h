/// Makes its node move under forces, with the colliders on and under it as its shape. Everything is
/// in world space unless it says otherwise. A body loses its speed when its node is deactivated.
#pragma once

#include <memory>
#include <optional>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

struct NativeBody;

enum class ForceMode {
    Force,           ///< N, during the next step.
    Acceleration,    ///< m/s², whatever the mass.
    Impulse,         ///< N·s, at once.
    VelocityChange,  ///< m/s, at once, whatever the mass.
};

/// Flags for the world axes along or about which a body may not move.
struct Freeze {
    enum : int {
        None = 0,
        PositionX = 2,
        PositionY = 4,
        PositionZ = 8,
        RotationX = 16,
        RotationY = 32,
        RotationZ = 64,
    };
};

class Rigidbody final : public Component {
public:
    float drag = 0;                ///< The share of its speed that it loses per second.
    float angularDrag = 0.05f;     ///< The same for its spin.
    float maxAngularVelocity = 7;  ///< rad/s.
    float sleepSpeed = 0.03f;      ///< It rests after two seconds below this, m/s and rad/s.
    bool useGravity = true;
    /// Off for a body that is pushed in every step even while it stands, so that it can still rest.
    bool forcesWake = true;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// In the node's frame. Unless it is set, the middle of the colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 local);
    Vector3 WorldCenterOfMass() const;
    /// About the node's axes, kg·m². Unless it is set, that of a box around the colliders.
    void SetInertia(Vector3 moments);
    /// A kinematic body goes only where its node is put.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    int Constraints() const { return constraints; }
    void SetConstraints(int freezeFlags);

    /// Where the last step left it, also while its node is shown between steps.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 PointVelocity(Vector3 point) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;
    friend struct NativeBody;

    /// The body in the simulation, brought up to date; null while it is off.
    NativeBody* Current() const;
    /// The same when it is free to move.
    NativeBody* Free() const { return isKinematic ? nullptr : Current(); }
    void Invalidate();
    void ReassignColliders();

    float mass = 1;
    std::optional<Vector3> centerOfMass;
    std::optional<Vector3> inertia;
    bool isKinematic = false;
    int constraints = Freeze::None;
    std::unique_ptr<NativeBody> native;
};

}  // namespace quib
