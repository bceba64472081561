/*
 * Turns a joint into at most twelve rows, each asking for a relative speed of the two bodies along
 * or about one axis. Prepare measures the joint's error from the bodies' poses and builds the
 * rows, so it has to run before every step. Bullet then calls solveConstraintObsolete repeatedly,
 * and the impulses gathered in the rows stay there for IsOverloaded to read after the step.
 */
#include "platform/physics/bullet/joint_solver.h"

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>

#include "platform/scene.h"

namespace quib {
namespace {

/// The share of an error at a lock or a stop that one step takes away.
constexpr float kCorrection = 0.5f;

/// The twist about X and the swing about Y and Z, radians.
Vector3 TwistAndSwing(Quaternion turn) {
    // A quaternion and its negative are the same turn; a positive w picks the short way round,
    // which keeps the twist within half a turn either way.
    if (turn.w < 0) turn = -turn;
    const float twist = 2 * std::atan2(turn.x, turn.w);
    // Undoing the twist first leaves a turn with no X part. For a pure quarter turn about X, x and
    // w are both 0.707, so the twist is pi/2 and the swing is zero.
    const Quaternion swing = turn * glm::angleAxis(-twist, kRight);
    return {twist, 2 * std::atan2(swing.y, swing.w), 2 * std::atan2(swing.z, swing.w)};
}

// The solver's impulses gather in the delta, so a row sees what the rows before it have just done.
btVector3 SpeedOf(const btSolverBody& body) {
    return body.m_linearVelocity + body.m_externalForceImpulse + body.m_deltaLinearVelocity;
}

btVector3 SpinOf(const btSolverBody& body) {
    return body.m_angularVelocity + body.m_externalTorqueImpulse + body.m_deltaAngularVelocity;
}

}  // namespace

JointSolver::JointSolver(ConfigurableJoint& joint, NativeBody& own, NativeBody* connected)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, own.bullet,
                        connected ? connected->bullet : getFixedBody()),
      joint(joint),
      own(own),
      connected(connected) {}

void JointSolver::Prepare(float seconds) {
    step = seconds;
    rowCount = 0;
    const Pose base = connected ? connected->pose : Pose();
    const Vector3 baseScale = connected ? connected->GetNode().WorldScale() : kOne;
    const Quaternion axes = base.rotation * joint.connectedFrame;
    // Poses carry no scale, so the anchors are scaled by hand.
    const Vector3 anchor =
        own.pose.position + own.pose.rotation * (joint.anchor * own.GetNode().WorldScale());
    const Vector3 rest = base.position + base.rotation * (joint.connectedAnchor * baseScale);
    const Vector3 shift = Inverse(axes) * (anchor - rest);
    const Vector3 turn = TwistAndSwing(Inverse(axes) * own.pose.rotation * joint.frame);

    // Both levers reach to the same point, so the equal and opposite impulses add no spin to the
    // pair as a whole.
    const btVector3 ownLever = ToBullet(anchor) - m_rbA.getCenterOfMassPosition();
    const btVector3 connectedLever = ToBullet(anchor) - m_rbB.getCenterOfMassPosition();
    const glm::mat3 directions = glm::mat3_cast(axes);
    for (int i = 0; i < 3; ++i) {
        const btVector3 along = ToBullet(directions[i]);
        AddAxis({along, ownLever.cross(along), connectedLever.cross(along)}, shift[i],
                joint.linear[i], joint.linearLimitSpring);
        const JointAxis& about = joint.angular[i];
        AddAxis({{0, 0, 0}, along, along}, turn[i],
                {about.motion, about.min * kDegToRad, about.max * kDegToRad},
                i == 0 ? joint.angularXLimitSpring : JointSpring());
    }
}

void JointSolver::AddAxis(const Direction& direction, float offset, JointAxis axis,
                          JointSpring spring) {
    if (axis.motion == JointMotion::Locked) {
        // With an offset of 0.1 and a step of 0.02 s the target speed is -2.5, which takes away
        // 0.05 in the step.
        return AddRow(direction, -offset * kCorrection / step, 0, -kInfinity, kInfinity);
    }
    // The row yields just the impulse of a spring and damper at the step's end. Spring 100, no
    // damper, offset 0.1 and step 0.02 give resistance 2, target speed -5 and softness 25; at rest
    // the impulse is -5 / 25 = -0.2, which is force -10 times the step.
    if (const float resistance = spring.damper + step * spring.spring; resistance > 0) {
        AddRow(direction, -offset * spring.spring / resistance, 1 / (step * resistance), -kInfinity,
               kInfinity);
    }
    if (axis.motion == JointMotion::Free) return;

    // The nearer stop allows just the speed that reaches it, or pushes back when it is passed.
    const bool isNearerMin = offset - axis.min < axis.max - offset;
    // Between stops at -1 and 1, an offset of 0.9 leaves a gap of 0.1. The row may then only push
    // down, so slower motion towards the stop is left alone.
    const float gap = (isNearerMin ? axis.min : axis.max) - offset;
    const bool isPassed = isNearerMin ? gap > 0 : gap < 0;
    AddRow(direction, gap * (isPassed ? kCorrection : 1) / step, 0, isNearerMin ? 0 : -kInfinity,
           isNearerMin ? kInfinity : 0);
}

void JointSolver::AddRow(const Direction& direction, float targetSpeed, float softness,
                         float minImpulse, float maxImpulse) {
    const auto turnOf = [](const btRigidBody& body, const btVector3& arm, float scale) {
        return body.getInvInertiaTensorWorld() * arm * body.getAngularFactor() * scale;
    };
    const btVector3 ownTurn = turnOf(m_rbA, direction.ownArm, joint.massScale);
    const btVector3 connectedTurn = turnOf(m_rbB, direction.connectedArm, joint.connectedMassScale);
    const btVector3 lightness =
        m_rbA.getLinearFactor() * (m_rbA.getInvMass() * joint.massScale) +
        m_rbB.getLinearFactor() * (m_rbB.getInvMass() * joint.connectedMassScale);
    // The speed gained along the row per unit of impulse. If neither body can yield, through
    // freezing or infinite mass, the row is dropped, as its mass would divide by almost nothing.
    const float response = (direction.linear * lightness).dot(direction.linear) +
                           ownTurn.dot(direction.ownArm) +
                           connectedTurn.dot(direction.connectedArm);
    if (response < 1e-9f) return;
    // An axis adds at most a spring and one stop, so six axes fit the twelve rows. The impulse
    // starts again from zero.
    rows[rowCount++] = {direction,   ownTurn,  connectedTurn, 1 / (response + softness),
                        targetSpeed, softness, minImpulse,    maxImpulse};
}

void JointSolver::solveConstraintObsolete(btSolverBody& ownBody, btSolverBody& connectedBody,
                                          btScalar) {
    const btVector3 ownLightness = ownBody.m_invMass * joint.massScale;
    const btVector3 connectedLightness = connectedBody.m_invMass * joint.connectedMassScale;
    for (Row& row : std::span(rows).first(rowCount)) {
        const Direction& direction = row.direction;
        const float speed = direction.linear.dot(SpeedOf(ownBody) - SpeedOf(connectedBody)) +
                            direction.ownArm.dot(SpinOf(ownBody)) -
                            direction.connectedArm.dot(SpinOf(connectedBody));
        const float wanted =
            row.impulse + (row.targetSpeed - speed - row.softness * row.impulse) * row.mass;
        // The limits hold for the total, not the change, so a later iteration can take back part
        // of an earlier push: a total of 2 may drop to 1.5 even where the minimum is 0.
        const float total = Clamp(wanted, row.minImpulse, row.maxImpulse);
        const float change = total - std::exchange(row.impulse, total);
        ownBody.internalApplyImpulse(direction.linear * ownLightness, row.ownTurn, change);
        connectedBody.internalApplyImpulse(direction.linear * connectedLightness, row.connectedTurn,
                                           -change);
    }
}

bool JointSolver::IsOverloaded() const {
    btVector3 push(0, 0, 0), twist(0, 0, 0);
    for (const Row& row : std::span(rows).first(rowCount)) {
        push += row.direction.linear * row.impulse;
        // A zero linear part marks a row about an axis. Torque that linear rows cause through
        // their levers doesn't count towards breakTorque.
        if (row.direction.linear.isZero()) twist += row.direction.ownArm * row.impulse;
    }
    return push.length() > joint.breakForce * step || twist.length() > joint.breakTorque * step;
}

}  // namespace quib
