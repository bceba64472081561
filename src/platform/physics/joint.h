/// Ties the body on its node to another body, or to the world. The two do not collide.
///
/// Each time that its node is activated, the joint takes the bodies' relative pose as its rest
/// pose. Its three axes are then fixed in the other body: X is `axis`, and Y as near to
/// `secondaryAxis` as it can be. Motions, springs and limits may be changed at any time.
#pragma once

#include <array>
#include <memory>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class JointSolver;
class Rigidbody;

enum class JointMotion { Locked, Limited, Free };

struct JointAxis {
    JointMotion motion = JointMotion::Locked;
    float min = 0;  ///< The hard stops of a limited motion, from the rest pose: metres or degrees.
    float max = 0;

    static JointAxis Free() { return {JointMotion::Free}; }
    static JointAxis Limited(float min, float max) { return {JointMotion::Limited, min, max}; }
};

/// Pulls towards the rest pose.
struct JointSpring {
    float spring = 0;  ///< N/m or N·m/rad.
    float damper = 0;  ///< N·s/m or N·m·s/rad.
};

class ConfigurableJoint final : public Component {
public:
    Handle<Rigidbody> connectedBody;  ///< None for the world.
    Vector3 anchor;                   ///< The point that is held, in the node's frame.
    Vector3 axis = kRight;            ///< In the node's frame.
    Vector3 secondaryAxis = kUp;
    std::array<JointAxis, 3> linear;
    std::array<JointAxis, 3> angular;
    JointSpring linearLimitSpring;    ///< Along every axis that is not locked.
    JointSpring angularXLimitSpring;  ///< About X.
    float massScale = 1;              ///< The joint treats its own body as this many times lighter.
    float connectedMassScale = 1;
    float breakForce = kInfinity;   ///< Above this the joint destroys itself, N.
    float breakTorque = kInfinity;  ///< N·m.

    ConfigurableJoint();
    ~ConfigurableJoint() override;

    /// Where the anchor rests, in the frame of the connected body's node.
    Vector3 ConnectedAnchor() const { return connectedAnchor; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class JointSolver;
    friend class PhysicsWorld;

    Vector3 connectedAnchor;
    Quaternion frame;           ///< The joint's axes in the node's frame.
    Quaternion connectedFrame;  ///< The same at rest, in the frame of the connected body's node.
    bool holdsToWorld = false;
    std::unique_ptr<JointSolver> solver;  ///< While both bodies are on.
};

}  // namespace quib
