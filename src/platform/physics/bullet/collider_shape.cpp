#include "platform/physics/bullet/collider_shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/bullet/physics_world.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kConvexMargin = 0.01f;

/// Replaces the points by those of their hull, and returns its triangles.
std::vector<uint32_t> MakeHull(std::vector<Vector3>& points) {
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);
    points.clear();
    for (int i = 0; i < hull.vertices.size(); ++i) points.push_back(FromBullet(hull.vertices[i]));

    std::vector<uint32_t> indices;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        for (auto* edge = first->getNextEdgeOfFace(); edge->getNextEdgeOfFace() != first;
             edge = edge->getNextEdgeOfFace()) {
            for (const int corner :
                 {first->getSourceVertex(), edge->getSourceVertex(), edge->getTargetVertex()}) {
                indices.push_back(corner);
            }
        }
    }
    return indices;
}

const std::shared_ptr<const CollisionMesh>& UnitCube() {
    static const auto cube = [] {
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i) corners.push_back(Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        return std::make_shared<const CollisionMesh>(corners, std::span<uint32_t>(),
                                                     CollisionMesh::Form::Hull);
    }();
    return cube;
}

template <class Visitor>
struct TriangleVisitor : btTriangleCallback {
    Visitor visit;

    explicit TriangleVisitor(Visitor visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
    }
};

}  // namespace

CollisionMesh::Tree::Tree(std::vector<Vector3>& points, std::vector<uint32_t>& indices)
    : triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()),
                3 * sizeof(uint32_t), static_cast<int>(points.size()), &points.front().x,
                sizeof(Vector3)),
      shape(&triangles, /*useQuantizedAabbCompression=*/true) {
    shape.setMargin(0);
    btGenerateInternalEdgeInfo(&shape, &edges);
}

CollisionMesh::CollisionMesh(std::span<const Vector3> meshPoints,
                             std::span<const uint32_t> meshIndices, Form form)
    : points(meshPoints.begin(), meshPoints.end()),
      indices(meshIndices.begin(), meshIndices.end()) {
    if (points.empty() || (form == Form::Surface && indices.empty())) {
        throw std::invalid_argument("a collision mesh cannot be empty");
    }
    if (form == Form::Hull) {
        indices = MakeHull(points);
    } else {
        tree = std::make_unique<Tree>(points, indices);
    }
}

CollisionMesh::~CollisionMesh() = default;

ColliderShape::ColliderShape(Collider& collider)
    : collider(collider), serial(PhysicsWorld::Get().NextSerial()) {}

ColliderShape::~ColliderShape() {
    Detach();
}

ColliderShape* ColliderShape::Of(const btCollisionObject& object, int childIndex) {
    const NativeBody* body = NativeBody::Of(object);
    if (!body) return &Of(*object.getCollisionShape());
    return childIndex >= 0 && childIndex < std::ssize(body->parts) ? body->parts[childIndex]
                                                                   : nullptr;
}

void ColliderShape::Refresh() {
    if (isStale || scale != collider.GetNode().WorldScale()) {
        Rebuild();
    } else if (object) {
        object->setWorldTransform(ToBullet(WorldPose()));
        PhysicsWorld::Get().MoveFixture(*object);
    } else if (body) {
        const Pose pose = PoseIn(body->GetNode());
        if (std::exchange(poseInBody, pose) != pose) body->Invalidate();
    }
}

void ColliderShape::Rebuild() {
    Detach();
    isStale = false;
    layer = collider.GetNode().GetLayer();
    scale = collider.GetNode().WorldScale();
    MakeBulletShape();
    if (!bullet) return;
    bullet->setUserPointer(this);

    const Handle<Rigidbody> rigidbody = collider.AttachedRigidbody();
    if (rigidbody && !collider.IsTrigger() && bullet->isConvex()) body = NativeBody::Of(*rigidbody);
    if (body) {
        poseInBody = PoseIn(body->GetNode());
        body->Add(*this);
        return;
    }
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(bullet.get());
    object->setWorldTransform(ToBullet(WorldPose()));
    PhysicsWorld::Get().AddFixture(*object, layer, collider.IsTrigger());
}

void ColliderShape::Detach() {
    if (body) std::exchange(body, nullptr)->Remove(*this);
    if (object) PhysicsWorld::Get().RemoveFixture(*object);
    object.reset();
}

void ColliderShape::MakeBulletShape() {
    bullet.reset();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        const Vector3 size = glm::abs(scale);
        bullet =
            std::make_unique<btSphereShape>(sphere->Radius() * std::max({size.x, size.y, size.z}));
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        mesh = UnitCube();
        bullet = std::make_unique<btBoxShape>(ToBullet(glm::abs(box->Size() * scale) / 2.0f));
    } else if ((mesh = dynamic_cast<const MeshCollider&>(collider).GetMesh()) && mesh->tree) {
        bullet =
            std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->tree->shape, ToBullet(scale));
    } else if (mesh) {
        bullet = std::make_unique<btConvexHullShape>(&mesh->points.front().x, mesh->points.size(),
                                                     sizeof(Vector3));
        bullet->setMargin(kConvexMargin);
        bullet->setLocalScaling(ToBullet(scale));
    }
}

Pose ColliderShape::WorldPose() const {
    const Node& node = collider.GetNode();
    return {node.TransformPoint(collider.Center()), node.Rotation()};
}

// Worked out from the local poses, so that it stays exactly the same wherever the body is.
Pose ColliderShape::PoseIn(const Node& ancestor) const {
    Pose pose{collider.Center()};
    for (const Node* node = &collider.GetNode(); node != &ancestor; node = node->Parent().Get()) {
        pose = {
            node->LocalPosition() + node->LocalRotation() * (pose.position * node->LocalScale()),
            node->LocalRotation() * pose.rotation};
    }
    pose.position *= ancestor.WorldScale();
    return pose;
}

void ColliderShape::Cast(Sweep& sweep) const {
    const Pose pose = WorldPose();
    const Vector3 offset = pose.position - sweep.origin;
    if (!mesh) return sweep.AgainstSphere(offset, static_cast<btSphereShape&>(*bullet).getRadius());

    const bool isBox = bullet->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const Vector3 stretch =
        isBox ? scale * static_cast<const BoxCollider&>(collider).Size() : scale;
    const glm::mat3 toWorld = Compose(kZero, pose.rotation, stretch);
    const bool isMirrored = stretch.x * stretch.y * stretch.z < 0;
    const auto test = [&](Vector3 a, Vector3 b, Vector3 c) {
        if (isMirrored) std::swap(b, c);
        sweep.AgainstTriangle(toWorld * a + offset, toWorld * b + offset, toWorld * c + offset);
    };
    if (!mesh->tree) {
        const std::vector<Vector3>& points = mesh->points;
        for (auto at = mesh->indices.begin(); at != mesh->indices.end(); at += 3) {
            test(points[at[0]], points[at[1]], points[at[2]]);
        }
        return;
    }

    constexpr float kShortSweep = 3;
    const Quaternion toLocal = Inverse(pose.rotation);
    const Vector3 from = toLocal * -offset / stretch;
    const Vector3 to = from + toLocal * sweep.direction * sweep.reach / stretch;
    const Vector3 thickness = (sweep.radius + 1e-3f) / glm::abs(stretch);
    TriangleVisitor visitor(test);
    if (sweep.reach < kShortSweep) {
        mesh->tree->shape.processAllTriangles(&visitor, ToBullet(glm::min(from, to) - thickness),
                                              ToBullet(glm::max(from, to) + thickness));
    } else {
        mesh->tree->shape.performConvexcast(&visitor, ToBullet(from), ToBullet(to),
                                            ToBullet(-thickness), ToBullet(thickness));
    }
}

}  // namespace quib
