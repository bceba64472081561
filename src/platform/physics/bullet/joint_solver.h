/// A ConfigurableJoint inside Bullet's solver.
///
/// Bullet's own six-way joint quietly softens stiff springs and has no mass scale, so this one
/// solves its rows itself, once in each of the solver's iterations. Springs are implicit rows,
/// which are stable at any stiffness.
#pragma once

#include <array>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/native_body.h"

namespace quib {

class JointSolver final : public btTypedConstraint {
public:
    /// No `connected` body means the world.
    JointSolver(ConfigurableJoint& joint, NativeBody& own, NativeBody* connected);

    bool Holds(const NativeBody& body) const { return &body == &own || &body == connected; }
    /// Sets up the rows for a step of this length.
    void Prepare(float seconds);
    bool IsOverloaded() const;

    void solveConstraintObsolete(btSolverBody& ownBody, btSolverBody& connectedBody,
                                 btScalar) override;
    void getInfo1(btConstraintInfo1* info) override { *info = {0, 0}; }
    void getInfo2(btConstraintInfo2*) override {}
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    /// One direction in which the joint pushes, as it bears on the two bodies.
    struct Direction {
        btVector3 linear;
        btVector3 ownArm;
        btVector3 connectedArm;
    };
    struct Row {
        Direction direction;
        btVector3 ownTurn;  ///< The change of spin per unit of impulse.
        btVector3 connectedTurn;
        float mass = 0;
        float targetSpeed = 0;
        float softness = 0;
        float minImpulse = 0;
        float maxImpulse = 0;
        float impulse = 0;
    };

    void AddAxis(const Direction& direction, float offset, JointAxis axis, JointSpring spring);
    void AddRow(const Direction& direction, float targetSpeed, float softness, float minImpulse,
                float maxImpulse);

    ConfigurableJoint& joint;
    NativeBody& own;
    NativeBody* connected;
    float step = 0;
    std::array<Row, 12> rows;
    int rowCount = 0;
};

}  // namespace quib
