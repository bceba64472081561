/// The shapes that touch. Sizes are in the node's frame and grow with its scale. The setters return
/// the collider, so that a scene can describe one in a line.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class Rigidbody;
struct ColliderShape;

/// Two touching surfaces use the mean of their values. Game code tells surfaces apart by which
/// material object they share.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

/// A square of ground around its node's origin, as heights on a grid. Each cell is split along the
/// diagonal from its least to its greatest corner.
struct HeightGrid {
    int side = 0;                ///< Points along each side.
    float spacing = 1;           ///< m.
    std::vector<float> heights;  ///< Row by row, along X and then along Z.
};

/// Triangles made ready for collisions. That is slow for a big mesh, so it may be done on any
/// thread, and any number of colliders may share the result.
class CollisionMesh {
public:
    enum class Form {
        Surface,  ///< The triangles as they are. Only for things that no body moves.
        Hull,     ///< The smallest convex solid around the points.
    };

    CollisionMesh(std::span<const Vector3> points, std::span<const uint32_t> indices,
                  Form form = Form::Surface);
    /// Takes no time and no memory of its own. Its node must not be scaled.
    explicit CollisionMesh(std::shared_ptr<const HeightGrid> grid);
    ~CollisionMesh();

    /// Those it was made from; a height grid has none.
    std::span<const Vector3> Points() const { return points; }
    std::span<const uint32_t> Indices() const { return indices; }
    bool IsHull() const { return !tree && !grid; }

private:
    friend struct ColliderShape;
    struct Tree;

    std::vector<Vector3> points;
    std::vector<uint32_t> indices;
    std::unique_ptr<Tree> tree;  ///< Of a surface.
    std::shared_ptr<const HeightGrid> grid;
};

class Collider : public Component {
public:
    std::shared_ptr<const PhysicMaterial> material;  ///< None for the default values.

    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and only tells who is in it.
    bool IsTrigger() const { return isTrigger; }
    Collider& SetTrigger(bool trigger = true) { return Change(isTrigger, trigger); }
    Vector3 Center() const { return center; }
    Collider& SetCenter(Vector3 local) { return Change(center, local); }

    Handle<Rigidbody> AttachedRigidbody() const;
    /// Empty while the collider is off.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnParentChanged() override { Invalidate(); }
    void OnLayerChanged() override { Invalidate(); }

protected:
    template <class Value>
    Collider& Change(Value& field, Value value) {
        if (field == value) return *this;
        field = std::move(value);
        Invalidate();
        return *this;
    }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend struct ColliderShape;

    void Invalidate();

    Vector3 center;
    bool isTrigger = false;
    std::unique_ptr<ColliderShape> shape;  ///< While it is on.
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    Collider& SetRadius(float metres) { return Change(radius, metres); }

private:
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    Collider& SetSize(Vector3 metres) { return Change(size, metres); }

private:
    Vector3 size = kOne;
};

class MeshCollider : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& GetMesh() const { return mesh; }
    Collider& SetMesh(std::shared_ptr<const CollisionMesh> newMesh) {
        return Change(mesh, std::move(newMesh));
    }

private:
    std::shared_ptr<const CollisionMesh> mesh;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  ///< From the other collider towards ours.
};

/// A touch as one of the two sides sees it. Good only during the callback.
struct Collision {
    Collider& ours;
    Collider& other;
    Vector3 relativeVelocity;                ///< The other's less ours, just before they met.
    std::span<const ContactPoint> contacts;  ///< None when they part.
};

}  // namespace quib
