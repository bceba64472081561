/*
 * Puts a body's settings and motion in front of its NativeBody, which exists only while the
 * component is enabled. Settings are kept in fields, and a change marks the native body stale, to
 * be brought up to date by the world's Refresh. Reads of the pose go through Current, which
 * refreshes first if a change is pending. Velocities and forces go straight to Bullet, and do
 * nothing when Free does not hold.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/bullet/physics_world.h"
#include "platform/scene.h"

namespace quib {
namespace {

bool IsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// One such value would spread to everything that the body touches.
btVector3 Checked(Vector3 value) {
    if (!IsFinite(value))
        throw std::invalid_argument("a body was given a value that is not finite");
    return ToBullet(value);
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
    // Setting the same value again leaves the native body as it is.
    if (std::exchange(mass, kilograms) != kilograms) Invalidate();
}

Vector3 Rigidbody::CenterOfMass() const {
    if (centerOfMass) return *centerOfMass;
    // The native value includes the node's scale: at scale 2, a native offset of 1 is 0.5 in the
    // node's frame. WorldCenterOfMass multiplies the scale back in.
    return Current() ? native->centerOfMass / GetNode().WorldScale() : kZero;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    if (std::exchange(centerOfMass, local) != local) Invalidate();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * (CenterOfMass() * GetNode().WorldScale());
}

void Rigidbody::SetInertia(Vector3 moments) {
    if (std::exchange(inertia, moments) != moments) Invalidate();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // The exchange comes first, so the flag is stored even while there is no native body.
    if (std::exchange(isKinematic, kinematic) == kinematic || !native) return;
    native->wasMoved = true;  // It stays where it is seen.
    Invalidate();
}

void Rigidbody::SetConstraints(int freezeFlags) {
    if (std::exchange(constraints, freezeFlags) != freezeFlags) Invalidate();
}

Vector3 Rigidbody::Position() const {
    return Current() ? native->pose.position : GetNode().Position();
}

Quaternion Rigidbody::Rotation() const {
    return Current() ? native->pose.rotation : GetNode().Rotation();
}

Vector3 Rigidbody::Velocity() const {
    return Free() ? FromBullet(native->bullet.getLinearVelocity()) : kZero;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (Free()) native->bullet.setLinearVelocity(Checked(velocity));
    // Setting a velocity of zero does not wake a sleeping body.
    if (velocity != kZero) WakeUp();
}

Vector3 Rigidbody::AngularVelocity() const {
    return Free() ? FromBullet(native->bullet.getAngularVelocity()) : kZero;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (Free()) native->bullet.setAngularVelocity(Checked(velocity));
    if (velocity != kZero) WakeUp();
}

Vector3 Rigidbody::PointVelocity(Vector3 point) const {
    if (!Free()) return kZero;
    const btRigidBody& body = native->bullet;
    // Bullet adds the spin about the centre of mass: turning at (0, 2, 0), a point at (1, 0, 0)
    // from it gains (0, 0, -2).
    return FromBullet(
        body.getVelocityInLocalPoint(ToBullet(point) - body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Acting at the centre of mass leaves no lever, so the body gets no spin from it.
    if (Free())
        AddForceAtPosition(force, FromBullet(native->bullet.getCenterOfMassPosition()), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    // This must come before the sleep test, or a force could never wake the body. Without
    // forcesWake, a sleeping body ignores the force.
    if (forcesWake && force != kZero) WakeUp();
    if (!Free() || IsSleeping()) return;
    btRigidBody& body = native->bullet;
    // Bullet divides by the mass, so it is multiplied in here: an acceleration of 3 on 10 kg
    // becomes a force of 30.
    const btVector3 amount = Checked(IgnoresMass(mode) ? force * mass : force);
    const btVector3 lever = Checked(point) - body.getCenterOfMassPosition();
    IsAtOnce(mode) ? body.applyImpulse(amount, lever) : body.applyForce(amount, lever);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (forcesWake && torque != kZero) WakeUp();
    if (!Free() || IsSleeping()) return;
    btRigidBody& body = native->bullet;
    btVector3 amount = Checked(torque);
    // The same for turning: inverting the inverse tensor gives the inertia in world axes, which
    // turns an angular acceleration into a torque.
    if (IgnoresMass(mode)) amount = body.getInvInertiaTensorWorld().inverse() * amount;
    IsAtOnce(mode) ? body.applyTorqueImpulse(amount) : body.applyTorque(amount);
}

bool Rigidbody::IsSleeping() const {
    return Free() && !native->bullet.isActive();
}

void Rigidbody::WakeUp() {
    if (Free()) native->bullet.activate();
}

void Rigidbody::OnEnable() {
    native = std::make_unique<NativeBody>(*this);
    ReassignColliders();
}

void Rigidbody::OnDisable() {
    native.reset();
    ReassignColliders();
}

void Rigidbody::OnPoseChanged() {
    if (!native) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Moves made by the simulation itself must not count as moves from outside, or they would be
    // fed back into the body. A kinematic body follows its node in either case.
    if (world.IsShowing() && !isKinematic) {
        native->wasDragged = true;
    } else {
        native->wasMoved = true;
        world.NoteBodyChange();
    }
}

void Rigidbody::OnParentChanged() {
    PhysicsWorld::Get().NoteNesting();
}

NativeBody* Rigidbody::Current() const {
    // Lets a read directly after a change see its effect. The result is null while the body is
    // off.
    if (native && (native->isStale || native->wasMoved)) PhysicsWorld::Get().Refresh();
    return native.get();
}

void Rigidbody::Invalidate() {
    if (native) native->Invalidate();
}

// Whether these colliders have a body has just changed, so their shapes are marked stale.
// Colliders that are off have no shape and ignore this.
void Rigidbody::ReassignColliders() {
    for (const Handle<Collider>& collider : GetNode().GetComponentsInChildren<Collider>())
        collider->Invalidate();
}

}  // namespace quib
