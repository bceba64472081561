/*
 * Keeps a shape for as long as a collider is enabled, and queues it with the world whenever
 * something about it changes.
 */
#include "platform/physics/collider.h"

#include "platform/physics/bullet/physics_world.h"
#include "platform/scene.h"

namespace quib {

Collider::Collider() = default;

Collider::~Collider() = default;

Handle<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    // Brings queued changes in first, so that the box is not out of date.
    PhysicsWorld::Get().Refresh();
    if (!shape || !shape->bullet) return {};
    btVector3 min, max;
    shape->bullet->getAabb(ToBullet(shape->WorldPose()), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Collider::OnEnable() {
    shape = std::make_unique<ColliderShape>(*this);
    Invalidate();
}

void Collider::OnDisable() {
    shape.reset();
}

void Collider::OnPoseChanged() {
    if (shape) PhysicsWorld::Get().Queue(*shape);
}

void Collider::Invalidate() {
    if (!shape) return;
    // Only this marks the shape stale; a mere change of pose queues it as it is.
    shape->isStale = true;
    PhysicsWorld::Get().Queue(*shape);
}

}  // namespace quib
