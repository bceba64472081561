/*
 * Sends a body's pose and speeds and makes its copies follow them. A state that arrives is checked
 * for size, carried forward by the stream's lag and given to SteerTowards, which sets closing
 * speeds or falls back on Snap. Trucks can also be frozen and released through two named calls,
 * which Awake registers on the node's network view.
 */
#include "multiplayer/sync/net_rigidbody_sync.h"

#include "platform/physics.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr float kSnapDistance = 10;  ///< m.
constexpr float kSnapAngle = 60;     ///< Degrees.

// No honest player goes beyond these, and far greater values would wreck the simulation.
constexpr float kFarthest = 20000;  ///< m.
constexpr float kFastest = 300;     ///< m/s, and rad/s.

/// The shortest turn between two rotations, as its axis times its radians.
Vector3 TurnBetween(Quaternion from, Quaternion to) {
    Quaternion turn = to * Inverse(from);
    // A quaternion and its negative are the same rotation, and the one with positive w turns by at
    // most 180 degrees. A turn of 270 degrees thus becomes 90 the other way.
    if (turn.w < 0) turn = -turn;
    const Vector3 axis(turn.x, turn.y, turn.z);
    return Normalize(axis) * 2.0f * std::atan2(Length(axis), turn.w);
}

}  // namespace

NetRigidbodySync::Motion NetRigidbodySync::Motion::After(float seconds) const {
    const float angle = Length(angularVelocity) * seconds * kRadToDeg;
    // Without spin there is no axis to turn about. At 2 rad/s, 0.1 s gives about 11.5 degrees.
    const Quaternion turn = angle > 0 ? AngleAxis(angle, angularVelocity) : kIdentity;
    return {position + velocity * seconds, glm::normalize(turn * rotation), velocity,
            angularVelocity};
}

void NetRigidbodySync::OnNetSerializeView(NetStream& stream) {
    if (!shouldWrite) return;
    const Rigidbody& body = *GetComponent<Rigidbody>();
    // A writing stream sends these values and a reading one overwrites them, so the order of the
    // four calls below must be the same on both sides.
    Motion motion{body.Position(), body.Rotation(), body.Velocity(), body.AngularVelocity()};
    stream.Serialize(motion.position);
    stream.Serialize(motion.rotation);
    stream.SerializeCoarsely(motion.velocity);
    stream.SerializeCoarsely(motion.angularVelocity);

    // A NaN fails these comparisons as well, so such a state is dropped.
    const bool isPlausible = Length(motion.position) < kFarthest &&
                             Length(motion.velocity) < kFastest &&
                             Length(motion.angularVelocity) < kFastest;
    if (!stream.IsWriting() && isPlausible) SteerTowards(motion.After(stream.Lag()));
}

void NetRigidbodySync::SteerTowards(const Motion& target) {
    Rigidbody& body = *GetComponent<Rigidbody>();
    const Vector3 gap = target.position - body.Position();
    // A disabled or kinematic body is not moved by its velocity, so it has to be placed.
    const bool isFree = body.IsActiveAndEnabled() && !body.IsKinematic();
    if (!isFree || Length(gap) > kSnapDistance) return Snap(target);

    const Vector3 turn = TurnBetween(body.Rotation(), target.rotation);
    if (Length(turn) * kRadToDeg > kSnapAngle) {
        // Only the rotation jumps; the position still closes in through the velocity.
        return Snap({body.Position(), target.rotation, target.velocity + gap * velocityMultiplier,
                     target.angularVelocity});
    }
    // With a multiplier of 1, a copy 2 m behind an owner doing 10 m/s is given 12 m/s.
    body.SetVelocity(target.velocity + gap * velocityMultiplier);
    body.SetAngularVelocity(target.angularVelocity + turn * angularVelocityMultiplier);
}

/// The bodies under this one come along, and must not be left with their old speeds.
void NetRigidbodySync::Snap(const Motion& target) {
    GetNode().SetPose(target.position, target.rotation);
    for (const Handle<Rigidbody>& body : GetNode().GetComponentsInChildren<Rigidbody>()) {
        body->SetVelocity(target.velocity);
        body->SetAngularVelocity(target.angularVelocity);
    }
}

void NetRigidbodyViewSync::Awake() {
    NetworkView& view = GetNode().GetOrAddComponent<NetworkView>();
    view.On("SetToKinematic", this, &NetRigidbodyViewSync::SetToKinematic);
    view.On("SetToNonKinematic", this, &NetRigidbodyViewSync::SetToNonKinematic);
}

void NetRigidbodyViewSync::SetKinematic(bool isKinematic) {
    for (const Handle<Rigidbody>& body : GetComponent<TruckMainSlave>()->rigidbodies) {
        if (body) body->SetKinematic(isKinematic);
    }
}

}  // namespace quib
