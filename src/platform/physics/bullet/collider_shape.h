/// A collider's counterpart in Bullet. A solid one under a body is a child of that body's compound
/// shape; any other is a collision object of its own that follows its node.
#pragma once

#include <memory>
#include <optional>

#include <btBulletCollisionCommon.h>

#include "platform/physics.h"
#include "platform/physics/bullet/conversions.h"

namespace quib {

struct CollisionMesh::Tree {
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
    btTriangleInfoMap edges;

    Tree(std::vector<Vector3>& points, std::vector<uint32_t>& indices);
};

/// A sphere on a straight path. With radius 0 it is a ray.
struct Sweep {
    Vector3 origin;
    Vector3 direction;
    float radius = 0;
    float reach = 0;  ///< Shrinks to the nearest hit so far.
    bool hasHit = false;
    Vector3 normal;
    Vector3 point;  ///< Relative to the origin.

    /// These take places relative to the origin, which keeps them exact far from the world's.
    void AgainstTriangle(Vector3 a, Vector3 b, Vector3 c);
    void AgainstSphere(Vector3 center, float sphereRadius);
    void AgainstEdge(Vector3 a, Vector3 b);
    void Offer(float distance, Vector3 touched, Vector3 fallbackNormal);
};

struct ColliderShape {
    Collider& collider;
    uint64_t serial;  ///< Orders the callbacks.
    bool isStale = true;
    bool isQueued = false;
    int layer = 0;
    Vector3 scale;
    NativeBody* body = nullptr;  ///< Of a solid collider under a body.
    Pose poseInBody;
    std::shared_ptr<const CollisionMesh> mesh;
    std::unique_ptr<btCollisionShape> bullet;  ///< None for a mesh collider without a mesh.
    std::unique_ptr<btCollisionObject> object;

    explicit ColliderShape(Collider& collider);
    ~ColliderShape();

    static ColliderShape& Of(const btCollisionShape& shape) {
        return *static_cast<ColliderShape*>(shape.getUserPointer());
    }
    /// `childIndex` counts only for a body.
    static ColliderShape* Of(const btCollisionObject& object, int childIndex);

    /// Follows whatever has changed about the collider or its node.
    void Refresh();
    Pose WorldPose() const;
    void Cast(Sweep& sweep) const;

private:
    void Rebuild();
    void Detach();
    void MakeBulletShape();
    Pose PoseIn(const Node& ancestor) const;
};

}  // namespace quib
