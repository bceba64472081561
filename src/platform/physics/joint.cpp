/*
 * Records the rest pose when a joint is enabled, and lists the joint with the world until it is
 * disabled.
 */
#include "platform/physics/joint.h"

#include "platform/physics/bullet/physics_world.h"
#include "platform/scene.h"

namespace quib {

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::OnEnable() {
    // Z comes from X and Y: (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
    frame = LookRotation(Cross(axis, secondaryAxis), secondaryAxis);
    // Both start in world space, and stay there if no body is connected.
    connectedAnchor = GetNode().TransformPoint(anchor);
    connectedFrame = GetNode().Rotation() * frame;
    holdsToWorld = !connectedBody;
    if (connectedBody) {
        const Node& other = connectedBody->GetNode();
        connectedAnchor = other.InverseTransformPoint(connectedAnchor);
        connectedFrame = Inverse(other.Rotation()) * connectedFrame;
    }
    PhysicsWorld::Get().Add(*this);
}

void ConfigurableJoint::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace quib
