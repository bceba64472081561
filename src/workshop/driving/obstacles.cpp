/*
 * Makes the pieces of a proving ground, mostly as meshes that serve both for the picture and for
 * collision. A hill starts as a side view drawn by Profile, which HillProfile shapes and
 * Embankment widens into a lane with banks. The other shapes are built directly, and AddSolid
 * turns each into a node. The edges of hills, side slope and mud reach slightly below the ground,
 * so that no gap shows there. The cross-axle pits are made of boxes instead, and bring their own
 * ground.
 */
#include "workshop/driving/obstacles.h"

#include "content/modeling/primitives.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "vehicle/wheel/surfaces.h"

namespace quib {
namespace {

constexpr Color kDirt = Color::Hex(0xb79a6b);
constexpr Color kClay = Color::Hex(0xc4764a);
constexpr Color kRock = Color::Hex(0x8f8b86);
constexpr Color kWetRock = Color::Hex(0x5d7686);
constexpr Color kMud = Color::Hex(0x4f3722);
constexpr Color kTimber = Color::Hex(0x7a4f2c);
constexpr float kLaneWidth = 7;

// The node starts on the ground layer; a caller that needs another sets it afterwards, as AddPost
// and AddMudPit do.
Node& AddSolid(Node& parent, const char* name, const Shape& shape, Vector3 place,
               SurfaceType surface = SurfaceType::offroad, float gloss = 0) {
    Node& node = parent.AddChild(name, place);
    node.SetLayer(Layer::Ground);
    MeshRenderer::Add(node, shape.ToMesh(), Material::Make("lit", {{"_Gloss", gloss}}));
    node.AddComponent<MeshCollider>([&](MeshCollider& collider) {
        collider.SetMesh(
            std::make_shared<CollisionMesh>(shape.data.Positions(), shape.data.indices));
        collider.material = MaterialOf(surface);
    });
    return node;
}

/// A side view of (z, y) points, drawn like a pen that turns as it goes.
struct Profile {
    std::vector<Vector2> points{{0, 0}};
    float pitch = 0;

    void Go(float length) {
        const float radians = pitch * kDegToRad;
        points.push_back(points.back() + Vector2(std::cos(radians), std::sin(radians)) * length);
    }
    // The loop ends because MoveTowards stops exactly at the goal. The last bend may be smaller
    // but still goes a full step: 0 to 50 degrees takes 12 bends of 4 and one of 2.
    void BendTo(float degrees, float radius) {
        constexpr float kStep = 4;
        while (pitch != degrees) {
            pitch = MoveTowards(pitch, degrees, kStep);
            Go(radius * kStep * kDegToRad);
        }
    }
    // The pitch must not be 0. At -14 degrees a fall of 1 m takes 1 / sin 14° = 4.1 m. If the
    // height has been passed already, the pen still goes on by 0.1 m.
    void GoToHeight(float height) {
        Go(std::max((height - points.back().y) / std::sin(pitch * kDegToRad), 0.1f));
    }
};

/// A lane along a profile, with banks that fall to the ground on both sides.
Shape Embankment(const Profile& profile) {
    std::vector<Path> rows;
    for (const Vector2 point : profile.points) {
        const float edge = kLaneWidth / 2;
        // The bank widens with the height: at 2 m it reaches 3.5 + 0.8 + 0.1 = 4.4 m from the
        // middle.
        const float foot = edge + 0.4f * std::abs(point.y) + 0.1f;
        rows.push_back({{-foot, -0.05f, point.x},
                        {-edge, point.y, point.x},
                        {edge, point.y, point.x},
                        {foot, -0.05f, point.x}});
    }
    return Sheet(rows).Face(kUp).Crease(30);
}

/// Also gives the point where the level top begins.
Profile HillProfile(float degrees, float height, Vector2& crest) {
    constexpr float kFootRadius = 7;
    constexpr float kCrestRadius = 5;
    constexpr float kDescent = -14;
    Profile profile;
    profile.BendTo(degrees, kFootRadius);
    // Ends the straight early by what the crest's arc still adds: for 12 degrees and 2 m that is 5
    // * (1 - cos 12°) = 0.11 m, so it ends at 1.89 m. The arc is made of chords, so the top comes
    // only close to `height`; `crest` has the real one.
    profile.GoToHeight(height - kCrestRadius * (1 - std::cos(degrees * kDegToRad)));
    profile.BendTo(0, kCrestRadius);
    crest = profile.points.back();
    profile.Go(12);
    profile.BendTo(kDescent, kFootRadius);
    profile.GoToHeight(-0.05f);
    return profile;
}

}  // namespace

Node& AddPlain(Node& parent, float size, float pitch, float roll, SurfaceType surface) {
    // In tiles of two shades, which show the speed and keep the triangles small.
    constexpr int kTiles = 40;
    const float tile = size / kTiles;
    Shape tiles;
    for (int i = 0; i < kTiles * kTiles; ++i) {
        const Vector3 corner =
            Vector3(i % kTiles, 0, i / kTiles) * tile - Vector3(size, 0, size) / 2.0f;
        const Vector3 beside = corner + kRight * tile;
        tiles += Sheet({{corner, beside}, {corner + kForward * tile, beside + kForward * tile}})
                     .Face(kUp)
                     .Paint(kDirt.Scaled((i + i / kTiles) % 2 == 0 ? 1 : 0.94f));
    }
    return AddSolid(parent, "Plain", tiles.Turn({-pitch, 0, roll}), kZero, surface);
}

void AddRamp(Node& parent, Vector3 place, float degrees, float height) {
    Vector2 crest;
    AddSolid(parent, "Ramp", Embankment(HillProfile(degrees, height, crest)).Paint(kClay), place);
}

void AddSideSlope(Node& parent, Vector3 place, float degrees) {
    constexpr int kLength = 60;
    std::vector<Path> rows;
    for (int z = 0; z <= kLength; z += 2) {
        // The squared sine begins and ends without a kink: with 20 degrees the lean is 10 at 15 m,
        // 20 at 30 m and 10 again at 45 m. The lane turns about its left edge and keeps its width.
        const float lean = degrees * Square(std::sin(kPi * z / kLength)) * kDegToRad;
        const Vector3 low(-kLaneWidth / 2, -0.02f, z);
        const Vector3 high = low + Vector3(std::cos(lean), std::sin(lean), 0) * kLaneWidth;
        rows.push_back({low, high, {high.x + high.y + 1, low.y, z}});
    }
    AddSolid(parent, "Side slope", Sheet(rows).Face(kUp).Crease(20).Paint(kClay), place);
}

void AddRockGarden(Node& parent, Vector3 place, Vector2 size, uint64_t seed) {
    constexpr float kAreaPerRock = 5;
    Random random(seed);
    Shape rocks;
    // A fraction counts as a whole rock: 4 by 3 m gives 2.4, and so 3 rocks.
    for (int i = 0; i < size.x * size.y / kAreaPerRock; ++i) {
        const Vector3 radii(random.Range(0.5f, 1.3f), random.Range(0.2f, 0.55f),
                            random.Range(0.5f, 1.3f));
        const Vector3 centre(random.Range(-0.5f, 0.5f) * size.x, -0.2f * radii.y,
                             random.Range(-0.5f, 0.5f) * size.y);
        // Turned before it is scaled, so that rocks show different facets while `radii.y` still
        // sets the height. The turn after scaling is about the vertical, so it leaves the height
        // alone.
        rocks += Sphere(kZero, 1, 7)
                     .Turn(random.OnUnitSphere() * 90.0f)
                     .Scale(radii)
                     .Turn(kUp * random.Range(0, 360))
                     .Move(centre)
                     .Paint(kRock.Scaled(random.Range(0.85f, 1.15f)));
    }
    AddSolid(parent, "Rock garden", rocks.Crease(0), place);
}

Vector3 AddWinchWall(Node& parent, Vector3 place) {
    Vector2 crest;
    AddSolid(parent, "Winch wall", Embankment(HillProfile(50, 10, crest)).Paint(kWetRock), place,
             SurfaceType::oil, 0.6f);
    // The level top is 12 m long, so the post stands 3 m before its end.
    return AddPost(parent, place + Vector3(0, crest.y, crest.x + 9));
}

Vector3 AddPost(Node& parent, Vector3 foot) {
    AddSolid(parent, "Post", Cylinder(kZero, kUp * 9.0f, 0.35f).Paint(kTimber), foot)
        .SetLayer(Layer::Scenery);
    return foot + kUp * 2.0f;
}

// The mound is made with a radius of 1 and then stretched: a size of 10 by 20 m gives a level top
// of 6 by 12 m.
void AddMudPit(Node& parent, Vector3 place, Vector2 size, float depth) {
    // A mound with a level top, so that the wheels sink in by degrees.
    const Shape mud =
        Lathe({{1, -0.02f}, {0.8f, 0.8f * depth}, {0.6f, depth}, {0, depth}}, Axis::Y, 24)
            .Scale({size.x / 2, 1, size.y / 2})
            .Face(kUp)
            .Paint(kMud);
    Node& node = AddSolid(parent, "Mud", mud, place, SurfaceType::offroad, 0.7f);
    // The wheels of Veltrac leave this layer out of their mask, so they roll on the ground
    // beneath.
    node.SetLayer(Layer::ThickMud);
    node.GetComponent<Collider>()->SetTrigger();
}

void AddCrossAxlePits(Node& ground, Vector3 frontRight, Vector3 rearLeft, float tyreRadius) {
    constexpr float kDepth = 1.2f, kBehind = 1.0f, kAhead = 2.4f, kWidth = 1.1f, kRamp = 40;
    // Boxes that are seen as they are felt.
    const auto block = [&](const char* name, Vector3 place, Quaternion rotation, Vector3 size,
                           Color color) {
        Node& node = ground.AddChild(name, place, rotation);
        node.SetLayer(Layer::Ground);
        node.AddComponent<BoxCollider>().SetSize(size);
        MeshRenderer::Add(node, Box(size).Paint(color).ToMesh(), Material::Make("lit"));
    };
    struct Pit {
        Vector2 from, to;  ///< Corners in x and z.
    };
    std::vector<Pit> pits;
    for (const Vector3 hub : {frontRight, rearLeft}) {
        pits.push_back(
            {{hub.x - kWidth / 2, hub.z - kBehind}, {hub.x + kWidth / 2, hub.z + kAhead}});
        const float length = (kBehind + kAhead) / std::cos(kRamp * kDegToRad);
        // The middle of the ramp's upper edge, level with the ground. Straight below the hub the
        // ramp is 2.4 * tan 40° = 2 m down.
        const Vector3 top(hub.x, 0, hub.z + kAhead);
        const Quaternion tilt = Euler(-kRamp, 0, 0);
        block("Ramp", top + tilt * Vector3(0, -0.5f, -length / 2), tilt, {kWidth, 1, length},
              kClay);
    }
    // The wheels on the ground have settled against a low ledge of rock just ahead of them.
    constexpr float kLedge = 0.1f;
    for (const Vector3 hub : {frontRight, rearLeft}) {
        // How far ahead of its hub a standing wheel meets the ledge's edge: a radius of 0.5 m
        // gives sqrt(0.25 - 0.16) = 0.3 m.
        const float touch = std::sqrt(Square(tyreRadius) - Square(tyreRadius - kLedge));
        // The other wheel of the axle is found by mirroring, so the hubs must be given with the
        // car's middle at x = 0.
        const Vector3 grounded(-hub.x, kLedge / 2, hub.z + touch);
        block("Ledge", grounded + kForward * 0.25f, kIdentity, {kWidth, kLedge, 0.5f}, kRock);
    }
    // The slab in cells between the pits' edges, leaving out the cells inside a pit.
    std::vector<float> xs{-20, 20}, zs{-30, 40};
    for (const Pit& pit : pits) {
        xs.insert(xs.end(), {pit.from.x, pit.to.x});
        zs.insert(zs.end(), {pit.from.y, pit.to.y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(zs);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < zs.size(); ++j) {
            // Testing the middle is enough: each pit edge is also a cell edge, so no cell lies
            // half in a pit. One pit may cover several cells.
            const Vector2 middle((xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2);
            const bool isPit = std::ranges::any_of(pits, [&](const Pit& pit) {
                return middle.x > pit.from.x && middle.x < pit.to.x && middle.y > pit.from.y &&
                       middle.y < pit.to.y;
            });
            // Pit edges that coincide, or nearly do, leave cells too thin for a box.
            if (isPit || xs[i + 1] - xs[i] < 0.01f || zs[j + 1] - zs[j] < 0.01f) continue;
            block("Slab", {middle.x, -kDepth / 2, middle.y}, kIdentity,
                  {xs[i + 1] - xs[i], kDepth, zs[j + 1] - zs[j]}, kDirt);
        }
    }
}

}  // namespace quib
