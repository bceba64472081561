/// A Rigidbody's counterpart in Bullet. Bullet puts a body's origin at its centre of mass, so its
/// shape and its transform are both shifted against the node's.
#pragma once

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/collider_shape.h"

namespace quib {

struct NativeBody {
    Rigidbody& rigidbody;
    std::vector<ColliderShape*> parts;  ///< In the order of the compound's children.
    btEmptyShape noShape;
    btCompoundShape compound{/*enableDynamicAabbTree=*/false};
    btRigidBody bullet{0, nullptr, &noShape};

    Vector3 centerOfMass;  ///< From the node's origin, along its axes, unscaled.
    Bounds bounds;         ///< Of the parts, in the same frame.
    Pose pose;             ///< Of the node's origin, after the last step.
    Pose previousPose;
    Pose shownPose;
    Vector3 velocityBeforeStep;
    int depth = 0;  ///< How many nodes are above it.
    bool isStale = true;
    bool wasMoved = false;    ///< The game has moved its node.
    bool wasDragged = false;  ///< Showing a body above it has moved its node.

    explicit NativeBody(Rigidbody& rigidbody);
    ~NativeBody();

    static NativeBody* Of(const Rigidbody& rigidbody) { return rigidbody.native.get(); }
    static NativeBody* Of(const btCollisionObject& object) {
        return static_cast<NativeBody*>(object.getUserPointer());
    }
    Node& GetNode() const { return rigidbody.GetNode(); }

    void Add(ColliderShape& part);
    void Remove(ColliderShape& part);
    void Invalidate();
    /// Follows whatever has changed about the Rigidbody, its parts or its node.
    void Refresh();

    void BeforeStep(float seconds);
    void AfterStep();
    void Show(float fraction);

private:
    void Rebuild();
    void SetMassProperties();
    void Place();
    void CatchIfFallingThrough();
};

}  // namespace quib
