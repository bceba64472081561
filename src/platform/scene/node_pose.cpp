/*
 * Keeps each node's pose relative to its parent and works out the world pose only when it is read.
 * A local setter stores its value and marks the node and all below it stale; the next read
 * rebuilds the pose from the nearest fresh ancestor down. World setters turn their value into the
 * parent's space first, so they need a parent.
 */
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene/node.h"

namespace quib {

void Node::SetLocalPose(Vector3 position, Quaternion rotation) {
    // An unchanged pose marks nothing stale and sends no OnPoseChanged.
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    localRotation = rotation;
    MarkPoseStale();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkPoseStale();
}

Matrix4 Node::WorldToLocal() const {
    return glm::affineInverse(LocalToWorld());
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(parent->InverseTransformPoint(position));
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(glm::normalize(Inverse(parent->Rotation()) * rotation));
}

void Node::SetPose(Vector3 position, Quaternion rotation) {
    SetLocalPose(parent->InverseTransformPoint(position),
                 glm::normalize(Inverse(parent->Rotation()) * rotation));
}

Vector3 Node::InverseTransformPoint(Vector3 point) const {
    // Subtracting first keeps the precision far from the origin.
    const Vector3 offset = point - Position();
    // Without scaling, undoing the rotation is enough and no matrix needs inverting.
    if (WorldScale() == kOne) return InverseTransformDirection(offset);
    const Vector3 local = glm::inverse(glm::mat3(LocalToWorld())) * offset;
    // A scale of zero on some axis leaves the matrix without an inverse, and the result is then
    // not finite.
    return IsFinite(local) ? local : kZero;
}

void Node::RotateAround(Vector3 worldPoint, Vector3 worldAxis, float angle) {
    const Quaternion turn = AngleAxis(angle, worldAxis);
    // A node at x = 2 given a half turn about an upright axis through x = 1 ends at x = 0.
    SetPose(worldPoint + turn * (Position() - worldPoint), turn * Rotation());
}

void Node::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = Normalize(worldPoint - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, worldUp));
}

void Node::RefreshPose() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
    if (parent) {
        // World() refreshes a stale parent first, so no node is fresh under a stale one.
        const WorldPose& above = parent->World();
        world = {above.matrix * world.matrix, above.rotation * localRotation,
                 above.scale * localScale};
    }
    isPoseStale = false;
}

// Everything under a stale node is stale too, so moving a big tree twice costs nothing more.
void Node::MarkPoseStale() {
    if (std::exchange(isPoseStale, true)) return;
    Notify(&Component::OnPoseChanged);
    for (const auto& child : children) child->MarkPoseStale();
}

}  // namespace quib
