/*
 * Gives colliders their Bullet shapes and tests sweeps against their exact geometry. Refresh
 * rebuilds a shape that is stale or rescaled and otherwise just moves it. Rebuild makes it either
 * a part of a rigid body or a collision object of its own, called a fixture, and Detach undoes
 * both. The geometry is a CollisionMesh in one of three forms, a convex hull, a triangle tree or a
 * height grid, and Cast chooses its test by the form. A sphere has no mesh.
 */
#include "platform/physics/bullet/collider_shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/bullet/physics_world.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kConvexMargin = 0.01f;

/// A pose worked out again from world transforms differs in its last bits. A collider that moved
/// by no more than that has not moved in its body, which is then neither rebuilt nor woken.
bool IsSamePlace(const Pose& a, const Pose& b) {
    constexpr float kMetres = 1e-5f, kDegrees = 1e-3f;
    return Distance(a.position, b.position) <= kMetres && Angle(a.rotation, b.rotation) <= kDegrees;
}

/// Replaces the points by those of their hull, and returns its triangles.
std::vector<uint32_t> MakeHull(std::vector<Vector3>& points) {
    // Reads the first point at once, so the list must not be empty; CollisionMesh checks that
    // beforehand.
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);
    points.clear();
    for (int i = 0; i < hull.vertices.size(); ++i) points.push_back(FromBullet(hull.vertices[i]));

    std::vector<uint32_t> indices;
    for (int face = 0; face < hull.faces.size(); ++face) {
        // Cuts each face into a fan from the source of its first edge. A face 0, 1, 2, 3 gives 0,
        // 1, 2 and 0, 2, 3, and the loop stops at the edge that leads back to the start.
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
        corners.reserve(8);
        // The three bits of i choose the corner: 5 is binary 101, which gives (1, 0, 1) and, once
        // centred, (0.5, -0.5, 0.5). Cast stretches this one shared cube to the size of each box.
        for (int i = 0; i < 8; ++i) corners.push_back(Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        return std::make_shared<const CollisionMesh>(corners, std::span<uint32_t>(),
                                                     CollisionMesh::Form::Hull);
    }();
    return cube;
}

std::unique_ptr<btCollisionShape> MakeGround(const HeightGrid& grid) {
    // Bullet centres the shape between its least and greatest height, so those are made equal.
    const float extreme = std::abs(std::ranges::max(
                              grid.heights, {}, [](float height) { return std::abs(height); })) +
                          1;
    // Heights from -3 to 7 give limits of -8 and 8. The shape reads the heights in place, so the
    // grid must outlive it; ColliderShape holds on to the mesh for that.
    auto ground = std::make_unique<btHeightfieldTerrainShape>(
        grid.side, grid.side, grid.heights.data(), -extreme, extreme, /*upAxis=*/1,
        /*flipQuadEdges=*/true);
    ground->setLocalScaling({grid.spacing, 1, grid.spacing});
    return ground;
}

/// Visits the triangles that a sweep, given in the grid's frame, may touch. It goes piece by piece,
/// so that a long one looks at a strip of cells and stops at its hit.
template <class Visitor>
void VisitGrid(const HeightGrid& grid, Vector3 from, Vector3 direction, const Sweep& sweep,
               Visitor visit) {
    // A row of side points spans side - 1 cells: 5 points at a spacing of 2 reach from -4 to 4.
    const float half = (grid.side - 1) * grid.spacing / 2;
    // The length of sweep that crosses one cell sideways. For the direction (0.6, -0.8, 0) and a
    // spacing of 2 it is about 3.33. A vertical sweep would divide by zero, so the lower bound
    // makes its piece very long instead.
    const float piece = grid.spacing / std::max(std::hypot(direction.x, direction.z), 1e-6f);
    const auto cellOf = [&](float place) {
        // In that grid of 5, a place of 1.5 gives 2.75 and so cell 2. Places off the grid become
        // -1 or side, which leaves the loops below empty when a piece lies wholly outside.
        // Clamping first also keeps the number within the range of an int.
        return FloorToInt(Clamp((place + half) / grid.spacing, -1, grid.side));
    };
    const auto corner = [&](int x, int z) {
        return Vector3(x * grid.spacing - half, grid.heights[z * grid.side + x],
                       z * grid.spacing - half);
    };
    // The reach is read again for each piece, so a visitor that shortens the sweep ends the walk
    // early. Neighbouring pieces overlap, and a triangle may be visited more than once.
    for (float begun = 0; begun < sweep.reach; begun += piece) {
        const Vector3 start = from + direction * begun,
                      end = from + direction * std::min(begun + piece, sweep.reach);
        const Vector3 min = glm::min(start, end) - sweep.radius - 1e-3f,
                      max = glm::max(start, end) + sweep.radius + 1e-3f;
        for (int z = std::max(cellOf(min.z), 0); z <= std::min(cellOf(max.z), grid.side - 2); ++z) {
            for (int x = std::max(cellOf(min.x), 0); x <= std::min(cellOf(max.x), grid.side - 2);
                 ++x) {
                // Both halves of the cell share the diagonal from x, z to x + 1, z + 1 and are
                // wound the same way, with their normals upward.
                visit(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1));
                visit(corner(x, z), corner(x + 1, z + 1), corner(x + 1, z));
            }
        }
    }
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

// Bullet reads points and indices where they are, so the two lists must outlive the tree and must
// not be resized.
CollisionMesh::Tree::Tree(std::vector<Vector3>& points, std::vector<uint32_t>& indices)
    : triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()),
                3 * sizeof(uint32_t), static_cast<int>(points.size()), &points.front().x,
                sizeof(Vector3)),
      shape(&triangles, /*useQuantizedAabbCompression=*/true) {
    shape.setMargin(0);
    // Records how neighbouring triangles meet, which lets Bullet correct contact normals at the
    // edges inside a surface.
    btGenerateInternalEdgeInfo(&shape, &edges);
}

CollisionMesh::CollisionMesh(std::span<const Vector3> meshPoints,
                             std::span<const uint32_t> meshIndices, Form form)
    : points(meshPoints.begin(), meshPoints.end()),
      indices(meshIndices.begin(), meshIndices.end()) {
    // Has to come first, as both forms below take the address of the first point.
    if (points.empty() || (form == Form::Surface && indices.empty())) {
        throw std::invalid_argument("a collision mesh cannot be empty");
    }
    if (form == Form::Hull) {
        // A hull makes its own triangles, so indices passed in with one are replaced.
        indices = MakeHull(points);
    } else {
        tree = std::make_unique<Tree>(points, indices);
    }
}

CollisionMesh::CollisionMesh(std::shared_ptr<const HeightGrid> grid) : grid(std::move(grid)) {}

CollisionMesh::~CollisionMesh() = default;

ColliderShape::ColliderShape(Collider& collider)
    : collider(collider), serial(PhysicsWorld::Get().NextSerial()) {}

ColliderShape::~ColliderShape() {
    Detach();
}

// Leads from a Bullet object back to the collider's shape. In a body the child index picks the
// part, and an index out of range gives null. A fixture has no body, so its shape's user pointer,
// set in Rebuild, is followed instead.
ColliderShape* ColliderShape::Of(const btCollisionObject& object, int childIndex) {
    const NativeBody* body = NativeBody::Of(object);
    if (!body) return &Of(*object.getCollisionShape());
    return childIndex >= 0 && childIndex < std::ssize(body->parts) ? body->parts[childIndex]
                                                                   : nullptr;
}

void ColliderShape::Refresh() {
    // A fixture is placed anew on each call. A part moves along with its body, so it matters only
    // when its pose within that body has changed.
    if (isStale || scale != collider.GetNode().WorldScale()) {
        Rebuild();
    } else if (object) {
        object->setWorldTransform(ToBullet(WorldPose()));
        PhysicsWorld::Get().MoveFixture(*object);
    } else if (body) {
        const Pose pose = PoseIn(body->GetNode());
        if (!IsSamePlace(poseInBody, pose)) {
            poseInBody = pose;
            body->Invalidate();
        }
    }
}

void ColliderShape::Rebuild() {
    Detach();
    isStale = false;
    layer = collider.GetNode().GetLayer();
    scale = collider.GetNode().WorldScale();
    MakeBulletShape();
    // A collider without a mesh ends up in neither place. It is looked at again when it is marked
    // stale or its scale changes.
    if (!bullet) return;
    bullet->setUserPointer(this);

    const Handle<Rigidbody> rigidbody = collider.AttachedRigidbody();
    // Only solid convex shapes become parts of a body. A trigger, a triangle surface or a height
    // grid under a rigidbody becomes a fixture marked kinematic, which follows its node.
    if (rigidbody && !collider.IsTrigger() && bullet->isConvex()) body = NativeBody::Of(*rigidbody);
    if (body) {
        poseInBody = PoseIn(body->GetNode());
        body->Add(*this);
        return;
    }
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(bullet.get());
    if (rigidbody) object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    object->setWorldTransform(ToBullet(WorldPose()));
    PhysicsWorld::Get().AddFixture(*object, layer, collider.IsTrigger());
}

void ColliderShape::Detach() {
    // The member is cleared before Remove runs, so this shape already counts as detached during
    // that call.
    if (body) std::exchange(body, nullptr)->Remove(*this);
    // The world must let go of the object before it is destroyed on the next line.
    if (object) PhysicsWorld::Get().RemoveFixture(*object);
    object.reset();
}

void ColliderShape::MakeBulletShape() {
    // The old shape may point into the old mesh, so it goes before the mesh is replaced.
    bullet.reset();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere cannot be stretched unevenly, so the longest axis decides: radius 0.5 at scale
        // (1, -3, 2) becomes 1.5. The mesh is left unset, which is how Cast knows a sphere.
        const Vector3 size = glm::abs(scale);
        bullet =
            std::make_unique<btSphereShape>(sphere->Radius() * std::max({size.x, size.y, size.z}));
        return;
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        mesh = UnitCube();
        // Bullet takes half the size, without signs: size (2, 1, 1) at scale (1, -4, 1) gives (1,
        // 2, 0.5). The cube serves only Cast.
        bullet = std::make_unique<btBoxShape>(ToBullet(glm::abs(box->Size() * scale) / 2.0f));
        return;
    }
    mesh = dynamic_cast<const MeshCollider&>(collider).GetMesh();
    if (!mesh) return;
    if (mesh->tree) {
        // The scaling wrapper leaves the tree untouched, so colliders of different scales can
        // share one mesh.
        bullet =
            std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->tree->shape, ToBullet(scale));
    } else if (mesh->grid) {
        bullet = MakeGround(*mesh->grid);
    } else {
        bullet = std::make_unique<btConvexHullShape>(&mesh->points.front().x, mesh->points.size(),
                                                     sizeof(Vector3));
        bullet->setMargin(kConvexMargin);
        bullet->setLocalScaling(ToBullet(scale));
    }
}

Pose ColliderShape::WorldPose() const {
    const Node& node = collider.GetNode();
    // The centre takes the node's full transform, but the pose carries no scale of its own.
    return {node.TransformPoint(collider.Center()), node.Rotation()};
}

// Worked out from the local poses, so that it stays exactly the same wherever the body is.
Pose ColliderShape::PoseIn(const Node& ancestor) const {
    Pose pose{collider.Center()};
    // Climbs from the collider's node to the ancestor, which must be that node or lie above it. A
    // centre of (1, 0, 0) in a node at (0, 2, 0) with scale 2 becomes (2, 2, 0).
    for (const Node* node = &collider.GetNode(); node != &ancestor; node = node->Parent().Get()) {
        pose = {
            node->LocalPosition() + node->LocalRotation() * (pose.position * node->LocalScale()),
            node->LocalRotation() * pose.rotation};
    }
    // A pose has no scale, so the ancestor's is worked into the position: at scale 3 the point
    // above ends at (6, 6, 0).
    pose.position *= ancestor.WorldScale();
    return pose;
}

void ColliderShape::Cast(Sweep& sweep) const {
    const Pose pose = WorldPose();
    // Everything is measured from the sweep's origin, which keeps the numbers small and exact even
    // far from the centre of the world.
    const Vector3 offset = pose.position - sweep.origin;
    if (!mesh) return sweep.AgainstSphere(offset, static_cast<btSphereShape&>(*bullet).getRadius());

    const bool isBox = bullet->getShapeType() == BOX_SHAPE_PROXYTYPE;
    // The shared cube has sides of 1, so a box multiplies its size in. Other meshes already have
    // their size.
    const Vector3 stretch =
        isBox ? scale * static_cast<const BoxCollider&>(collider).Size() : scale;
    const glm::mat3 toWorld = Compose(kZero, pose.rotation, stretch);
    // An odd number of negative axes turns the triangles inside out, and swapping two corners
    // turns them back. (-1, 1, 1) is mirrored; (-1, -1, 1) is merely a half turn.
    const bool isMirrored = stretch.x * stretch.y * stretch.z < 0;
    const auto test = [&](Vector3 a, Vector3 b, Vector3 c) {
        if (isMirrored) std::swap(b, c);
        sweep.AgainstTriangle(toWorld * a + offset, toWorld * b + offset, toWorld * c + offset);
    };
    const Quaternion toLocal = Inverse(pose.rotation);
    if (mesh->grid)
        return VisitGrid(*mesh->grid, toLocal * -offset, toLocal * sweep.direction, sweep, test);
    // A hull has no tree to search, so every triangle is tested.
    if (!mesh->tree) {
        const std::vector<Vector3>& points = mesh->points;
        for (auto at = mesh->indices.begin(); at != mesh->indices.end(); at += 3) {
            test(points[at[0]], points[at[1]], points[at[2]]);
        }
        return;
    }

    constexpr float kShortSweep = 3;
    // The tree holds the mesh unscaled, so the sweep is turned and shrunk to fit it. This divides
    // by each axis of the stretch, none of which may be 0.
    const Vector3 from = toLocal * -offset / stretch;
    const Vector3 to = from + toLocal * sweep.direction * sweep.reach / stretch;
    // The radius shrinks likewise: 0.5 at a stretch of 2 becomes about 0.25 along that axis. The
    // extra millimetre allows for rounding.
    const Vector3 thickness = (sweep.radius + 1e-3f) / glm::abs(stretch);
    TriangleVisitor visitor(test);
    // A short sweep takes whatever lies in the box around it. The box of a long slanting one could
    // hold much of the mesh, so that one is traced through the tree instead. Either way these are
    // just candidates, and AgainstTriangle makes the exact test.
    if (sweep.reach < kShortSweep) {
        mesh->tree->shape.processAllTriangles(&visitor, ToBullet(glm::min(from, to) - thickness),
                                              ToBullet(glm::max(from, to) + thickness));
    } else {
        mesh->tree->shape.performConvexcast(&visitor, ToBullet(from), ToBullet(to),
                                            ToBullet(-thickness), ToBullet(thickness));
    }
}

}  // namespace quib
