// Bullet's own sweep is iterative: against triangles it finds hits that are not there, and normals
// that are degrees off. A wheel's load depends on both, so these are solved exactly.
#include "platform/physics/bullet/collider_shape.h"
#include "platform/physics/bullet/physics_world.h"

namespace quib {
namespace {

/// The first distance along `velocity` at which a point comes within `radius` of `target`.
std::optional<float> Approach(Vector3 target, Vector3 velocity, float radius) {
    // Solves |velocity * t - target| = radius for the smaller t. With target (0, 0, 5), velocity
    // (0, 0, 1) and radius 1, excess is 24, closing 5 and discriminant 1, so t is 24 / (5 + 1) =
    // 4.
    const float excess = SqrLength(target) - Square(radius);
    if (excess <= 0) return 0;
    const float closing = Dot(target, velocity);
    const float discriminant = Square(closing) - SqrLength(velocity) * excess;
    if (closing <= 0 || discriminant < 0) return std::nullopt;
    // This form of the root needs no division by the squared speed, which nears zero when
    // AgainstEdge projects a direction that runs along the edge.
    return excess / (closing + std::sqrt(discriminant));
}

// Hands the shapes that pass the filters to one shared sweep. Its reach shrinks with each hit, so
// the last shape to hit is the nearest.
class CastVisitor : public btBroadphaseRayCallback {
public:
    ColliderShape* nearest = nullptr;

    CastVisitor(Sweep& sweep, LayerMask layers, Triggers triggers, bool seesBodies)
        : sweep(sweep), layers(layers), triggers(triggers), seesBodies(seesBodies) {
        for (int axis = 0; axis < 3; ++axis) {
            const float along = sweep.direction[axis];
            m_rayDirectionInverse[axis] = along == 0 ? BT_LARGE_FLOAT : 1 / along;
            m_signs[axis] = along < 0;
        }
        m_lambda_max = sweep.reach;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & layers)) return true;
        const auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (const NativeBody* body = NativeBody::Of(object)) {
            if (!seesBodies) return true;
            // One proxy stands for all parts of a body, so Visit tests each part's own layer
            // again.
            for (ColliderShape* part : body->parts) Visit(*part);
        } else {
            Visit(ColliderShape::Of(*object.getCollisionShape()));
        }
        return true;
    }

private:
    void Visit(ColliderShape& shape) {
        if (!HasLayer(layers, shape.layer)) return;
        if (triggers == Triggers::Ignore && shape.collider.IsTrigger()) return;
        // A hit left by an earlier shape would otherwise be credited to this one.
        sweep.hasHit = false;
        shape.Cast(sweep);
        if (sweep.hasHit) nearest = &shape;
    }

    Sweep& sweep;
    LayerMask layers;
    Triggers triggers;
    bool seesBodies;
};

}  // namespace

// Takes a hit unless it is farther than the best so far; at equal distance the later offer wins.
// `touched` is relative to the sweep's origin.
void Sweep::Offer(float distance, Vector3 touched, Vector3 fallbackNormal) {
    if (distance > reach) return;
    const Vector3 outwards = Normalize(direction * distance - touched);
    hasHit = true;
    reach = distance;
    point = touched;
    // A ray's centre lies on the touched point, so `outwards` would be mere rounding noise.
    normal = radius > 0 && outwards != kZero ? outwards : fallbackNormal;
}

void Sweep::AgainstTriangle(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 area = Cross(b - a, c - a);
    const float twiceArea = Length(area);
    if (twiceArea == 0) return;
    const Vector3 face = area / twiceArea;
    const float approach = -Dot(direction, face);
    const float height = -Dot(a, face);
    // Drops faces met from behind or edge-on, spheres wholly behind the plane, and planes out of
    // reach.
    if (approach <= 0 || height < -radius || height - radius > reach * approach) return;

    // Height 3, radius 1 and approach 0.5 give distance 2 / 0.5 = 4, which brings the centre down
    // to height 1. A sphere that already cuts the plane gets distance 0.
    const float distance = std::max(height - radius, 0.0f) / approach;
    const Vector3 touched = direction * distance - face * std::min(height, radius);
    // A little slack keeps a ray from slipping through the seam between two triangles.
    const float slack = -1e-5f * twiceArea;
    const auto isInside = [&](Vector3 from, Vector3 to) {
        return Dot(Cross(to - from, touched - from), face) >= slack;
    };
    if (isInside(a, b) && isInside(b, c) && isInside(c, a)) {
        // Offer would refuse this too, but the normal of a nearer hit would then be overwritten
        // below.
        if (distance > reach) return;
        Offer(distance, touched, face);
        // When the centre starts behind the plane, Offer's normal points into the surface.
        normal = face;
    } else if (radius > 0) {
        AgainstEdge(a, b);
        AgainstEdge(b, c);
        AgainstEdge(c, a);
    }
}

void Sweep::AgainstEdge(Vector3 a, Vector3 b) {
    const Vector3 edge = b - a;
    // Seen along the edge, its endless line is a point, so this becomes a circle meeting a point.
    const std::optional<float> distance =
        Approach(ProjectOnPlane(a, edge), ProjectOnPlane(direction, edge), radius);
    if (!distance) return;
    // This is 0 at `a` and 1 at `b`. Past either end, only that corner is tried.
    const float along = Dot(direction * *distance - a, edge) / SqrLength(edge);
    if (along >= 0 && along <= 1) return Offer(*distance, a + edge * along, -direction);
    AgainstSphere(along < 0 ? a : b, 0);
}

void Sweep::AgainstSphere(Vector3 center, float sphereRadius) {
    if (SqrLength(center) < Square(sphereRadius)) return;
    // With the centre 10 ahead, a cast radius of 1 and a sphere radius of 2, the distance is 7 and
    // the touched point is 8 ahead.
    if (const std::optional<float> distance = Approach(center, direction, radius + sphereRadius)) {
        const Vector3 outwards = Normalize(direction * *distance - center);
        Offer(*distance, center + outwards * sphereRadius, outwards);
    }
}

// Asks the broadphase itself, since fixtures are not in Bullet's list of objects. The caller must
// Refresh first. After a hit, the sweep holds its distance, point and normal.
ColliderShape* PhysicsWorld::Cast(Sweep& sweep, LayerMask layers, Triggers triggers,
                                  bool seesBodies) {
    CastVisitor visitor(sweep, layers, triggers, seesBodies);
    const btVector3 thickness = ToBullet(Vector3(sweep.radius));
    broadphase.rayTest(ToBullet(sweep.origin),
                       ToBullet(sweep.origin + sweep.direction * sweep.reach), visitor, -thickness,
                       thickness);
    return visitor.nearest;
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance, LayerMask layers,
                                              Triggers triggers) {
    constexpr float kFarthest = 20'000;
    // The cap keeps the end point finite when maxDistance is infinite.
    Sweep sweep{origin, Normalize(direction), radius, std::min(maxDistance, kFarthest)};
    // The negated test also turns away a reach that is NaN.
    if (sweep.direction == kZero || !IsFinite(origin) || !(sweep.reach > 0)) return std::nullopt;

    PhysicsWorld& world = PhysicsWorld::Get();
    world.Refresh();
    const ColliderShape* shape = world.Cast(sweep, layers, triggers, /*seesBodies=*/true);
    if (!shape) return std::nullopt;
    return RaycastHit{origin + sweep.point, sweep.normal, sweep.reach, shape->collider};
}

}  // namespace quib
