/*
 * Keeps a rigid body in Bullet in step with its node and its collider parts. Changes merely mark
 * the body, and Refresh later rebuilds the compound shape or moves the body. Around a step,
 * BeforeStep applies drag, limits and gravity, and AfterStep reads the result back into a pose of
 * the node's origin. Show then writes that pose, or one between the last two, to the node.
 */
#include "platform/physics/bullet/native_body.h"

#include "platform/physics/bullet/physics_world.h"
#include "platform/scene.h"

namespace quib {
namespace {

/// 1 for each of the three axes whose flag, counted from `firstFlag`, is not set.
btVector3 FreeAxes(int constraints, int firstFlag) {
    // The shift binds tighter than the mask, so the flags tested are three neighbouring bits. With
    // just the middle one set the result is (1, 0, 1).
    return ToBullet(Vector3(!(constraints & firstFlag), !(constraints & firstFlag << 1),
                            !(constraints & firstFlag << 2)));
}

}  // namespace

NativeBody::NativeBody(Rigidbody& rigidbody) : rigidbody(rigidbody) {
    bullet.setUserPointer(this);
    // Otherwise Bullet would overwrite the body's gravity with the world's whenever it is added;
    // BeforeStep sets it instead.
    bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Makes the first Refresh take the pose from the node.
    wasMoved = true;
    PhysicsWorld::Get().Add(*this);
}

NativeBody::~NativeBody() {
    for (ColliderShape* part : parts) part->body = nullptr;
    PhysicsWorld::Get().Remove(*this);
}

void NativeBody::Add(ColliderShape& part) {
    parts.push_back(&part);
    Invalidate();
}

// The compound still points at the part's shape, so the body leaves the world until it is rebuilt.
void NativeBody::Remove(ColliderShape& part) {
    std::erase(parts, &part);
    PhysicsWorld::Get().dynamics.removeRigidBody(&bullet);
    Invalidate();
}

void NativeBody::Invalidate() {
    isStale = true;
    PhysicsWorld::Get().NoteBodyChange();
}

void NativeBody::Refresh() {
    // All three poses jump together, so Show doesn't glide between the old place and the new. This
    // comes before Rebuild, which places the body by this pose.
    if (wasMoved) previousPose = shownPose = pose = {GetNode().Position(), GetNode().Rotation()};
    if (isStale) {
        Rebuild();
    } else if (wasMoved) {
        Place();
        PhysicsWorld::Get().dynamics.updateSingleAabb(&bullet);
    }
    if (isStale || wasMoved) bullet.activate(true);
    isStale = wasMoved = false;
}

void NativeBody::Rebuild() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Bullet takes the filter masks and the kind of body when the body is added, so it goes out
    // first and comes back once everything is set.
    world.dynamics.removeRigidBody(&bullet);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    // Removing children does not shrink the compound's box, and adding them can only grow it.
    compound.recalculateLocalAabb();

    bounds = {};
    // The masks join those of all parts, so the broadphase may let through too much; DoPartsTouch
    // then sorts out the pairs of parts.
    LayerMask layers = 0, touches = 0;
    for (const ColliderShape* part : parts) {
        btVector3 min, max;
        part->bullet->getAabb(ToBullet(part->poseInBody), min, max);
        bounds.Enclose(Bounds{FromBullet(min), FromBullet(max)});
        layers |= MaskOf(part->layer);
        touches |= world.touches[part->layer];
    }
    // The default centre needs the bounds of all parts, hence the two loops. For a single box
    // centred 1 above the node, the child lands at the compound's origin and Place lifts the
    // transform by 1.
    centerOfMass =
        rigidbody.centerOfMass ? *rigidbody.centerOfMass * GetNode().WorldScale() : bounds.Center();
    for (const ColliderShape* part : parts) {
        const Pose& inBody = part->poseInBody;
        compound.addChildShape(ToBullet(Pose{inBody.position - centerOfMass, inBody.rotation}),
                               part->bullet.get());
    }
    bullet.setCollisionShape(parts.empty() ? static_cast<btCollisionShape*>(&noShape) : &compound);
    SetMassProperties();
    // This follows SetMassProperties because setting the transform also works out the inertia in
    // world axes.
    Place();
    world.dynamics.addRigidBody(&bullet, static_cast<int>(layers), static_cast<int>(touches));
}

void NativeBody::SetMassProperties() {
    const Vector3 size = parts.empty() ? kOne : bounds.Size();
    const Vector3 squares = size * size;
    // That of a solid box: size (1, 2, 3) and mass 12 give (13, 10, 5). A body without parts
    // counts as a unit cube.
    const Vector3 boxInertia =
        (squares.x + squares.y + squares.z - squares) * (rigidbody.mass / 12);
    const bool isKinematic = rigidbody.isKinematic;
    bullet.setMassProps(isKinematic ? 0 : rigidbody.mass,
                        ToBullet(isKinematic ? kZero : rigidbody.inertia.value_or(boxInertia)));
    // Replaces the flags, and with them the static flag that setMassProps sets for mass 0. The
    // material flag is what makes Bullet call OnContactAdded.
    bullet.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    // Forced, because a plain change of state can't leave DISABLE_DEACTIVATION.
    bullet.forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    bullet.setLinearFactor(FreeAxes(rigidbody.constraints, Freeze::PositionX));
    bullet.setAngularFactor(FreeAxes(rigidbody.constraints, Freeze::RotationX));
    if (isKinematic) {
        bullet.setLinearVelocity({0, 0, 0});
        bullet.setAngularVelocity({0, 0, 0});
    }
}

void NativeBody::Place() {
    const btTransform transform =
        ToBullet(Pose{pose.position + pose.rotation * centerOfMass, pose.rotation});
    // Twice, or Bullet would take a kinematic body's jump for a speed.
    bullet.setWorldTransform(transform);
    bullet.setCenterOfMassTransform(transform);
}

void NativeBody::BeforeStep(float seconds) {
    previousPose = pose;
    velocityBeforeStep = FromBullet(bullet.getLinearVelocity());
    if (rigidbody.isKinematic || !bullet.isActive()) return;

    const Vector3 spin = FromBullet(bullet.getAngularVelocity() * bullet.getAngularFactor());
    // Drag 0.5 over 0.02 s keeps 0.99 of the speed. The clamp stops a huge drag from reversing it.
    bullet.setAngularVelocity(ToBullet(ClampLength(spin, rigidbody.maxAngularVelocity) *
                                       Clamp01(1 - rigidbody.angularDrag * seconds)));
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor() *
                             Clamp01(1 - rigidbody.drag * seconds));
    bullet.setGravity(ToBullet(rigidbody.useGravity ? Physics::kGravity : kZero));
    bullet.setSleepingThresholds(rigidbody.sleepSpeed, rigidbody.sleepSpeed);
}

void NativeBody::AfterStep() {
    if (rigidbody.isKinematic || !bullet.isActive()) return;
    const btTransform& transform = bullet.getWorldTransform();
    pose.rotation = FromBullet(transform.getRotation());
    // Undoes the shift made in Place, so it needs the new rotation first.
    pose.position = FromBullet(transform.getOrigin()) - pose.rotation * centerOfMass;
    CatchIfFallingThrough();
}

// Bullet's continuous collision ignores compound shapes. A body whose middle has crossed a surface
// would be pushed out on the wrong side, so it is put back and loses its speed into the surface.
void NativeBody::CatchIfFallingThrough() {
    const Vector3 size = bounds.Size();
    // A quarter of the thinnest side. Shorter travel in one step is left to Bullet's ordinary
    // contacts.
    const float core = std::min({size.x, size.y, size.z}) / 4;
    const Vector3 from = previousPose.position + previousPose.rotation * bounds.Center();
    const Vector3 travel = pose.position + pose.rotation * bounds.Center() - from;
    if (parts.empty() || SqrLength(travel) < Square(core)) return;

    Sweep sweep{from, Normalize(travel), 0, Length(travel) + core};
    const auto layers = static_cast<LayerMask>(bullet.getBroadphaseHandle()->m_collisionFilterMask);
    if (!PhysicsWorld::Get().Cast(sweep, layers, Triggers::Ignore, /*seesBodies=*/false)) return;

    // Leaves the middle half the thinnest side above the surface. With core 0.25, a surface 1
    // below the start and a fall of 3, it rises by 2 + 0.5. Movement along the surface is kept.
    pose.position += sweep.normal * (Dot(sweep.point - travel, sweep.normal) + 2 * core);
    Place();
    const Vector3 velocity = FromBullet(bullet.getLinearVelocity());
    bullet.setLinearVelocity(
        ToBullet(velocity - sweep.normal * std::min(Dot(velocity, sweep.normal), 0.0f)));
}

void NativeBody::Show(float fraction) {
    if (rigidbody.isKinematic) return;
    const bool isBetween = fraction < 1 && previousPose != pose;
    const Pose shown = isBetween ? Pose{Lerp(previousPose.position, pose.position, fraction),
                                        Lerp(previousPose.rotation, pose.rotation, fraction)}
                                 : pose;
    // A dragged node has left its pose even though the body has not moved, so it is written again.
    if (shown == shownPose && !wasDragged) return;
    shownPose = shown;
    GetNode().SetPose(shown.position, shown.rotation);
    GetNode().LocalToWorld();  // Reading the pose makes the node report its next move.
    wasDragged = false;
}

}  // namespace quib
