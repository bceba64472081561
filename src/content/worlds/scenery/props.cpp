#include "content/worlds/scenery/props.h"

#include "content/effects/effects.h"
#include "content/modeling/primitives.h"
#include "content/worlds/land/ground.h"
#include "multiplayer/sync/net_rigidbody_sync.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "vehicle/wheel/surfaces.h"
#include "world/liquids/fluids.h"
#include "world/marks/mud.h"
#include "world/props/ball.h"
#include "world/props/deform.h"
#include "world/props/props.h"

namespace quib {
namespace {

constexpr float kBallRadius = 1.6f;
constexpr float kSightRange = 400;
constexpr Color kTimber = Color::Hex(0x8a6240);
constexpr Color kPaint = Color::Hex(0xf0ead8);
constexpr Color kAmber = Color::Hex(0xf5a623);
constexpr Color kRed = Color::Hex(0xc8452f);
constexpr Color kBlue = Color::Hex(0x2f74b0);

MeshRenderer& Show(Node& node, const Shape& shape, float gloss = 0.3f) {
    MeshRenderer& renderer =
        MeshRenderer::Add(node, shape.ToMesh(), Material::Make("lit", {{"_Gloss", gloss}}));
    renderer.maxDistance = kSightRange;
    return renderer;
}

std::shared_ptr<const CollisionMesh> SurfaceOf(const Shape& shape) {
    return std::make_shared<CollisionMesh>(shape.data.Positions(), shape.data.indices);
}

/// What the wheels stand on under the mud: firm ground, the lumpier the deeper the pit is. Where
/// the lumps unload two wheels, locked differentials get a truck moving again.
void AddBed(Node& site, const Land& land, const Feature& pit, float level) {
    constexpr Vector2 kLumpSpacing{1.9f, 3};  // About a truck's track and wheelbase.
    constexpr float kSpacing = 0.5f;
    const int side = 2 * CeilToInt(pit.radius / kSpacing) + 1;
    auto bed = std::make_shared<HeightGrid>(HeightGrid{side, kSpacing});
    for (int i = 0; i < side * side; ++i) {
        const Vector2 place =
            pit.place + Vector2(i % side - side / 2, i / side - side / 2) * kSpacing;
        const float ground = land.GroundAt(place).y;
        const float room = std::max(level - ground, 0.0f);
        const Vector2 wave = glm::sin(pit.ToLocal(place) * kPi / kLumpSpacing);
        const float lump = 0.35f * room * (0.5f + 0.5f * wave.x * wave.y);
        bed->heights.push_back(room > 0.1f ? ground + 0.03f + lump : ground - 0.2f);
    }
    Node& node = site.AddChild("Bed");
    node.SetPose({pit.place.x, 0, pit.place.y}, kIdentity);
    node.SetLayer(Layer::WheelOnly);
    node.AddComponent<MeshCollider>().SetMesh(std::make_shared<CollisionMesh>(bed)).material =
        MaterialOf(SurfaceType::offroad);
}

void AddMud(Node& site, const Land& land, const Feature& pit) {
    const float level = Land::LevelAt(land.plan, pit.place) - Land::kMudInset;
    AddBed(site, land, pit, level);
    Shape surface =
        Polygon(Lift(Circle({}, pit.radius, 24), Axis::Y, level - site.Position().y)).Face(kUp);
    site.SetLayer(Layer::ThickMud);
    MeshRenderer::Add(site, surface.ToMesh(), MakeMudMaterial(land.plan)).castsShadows = false;
    site.AddComponent<MeshCollider>().SetMesh(SurfaceOf(surface));

    // Thick mud is heavy: a truck that has sunk in to its belly is held up by it, off its wheels.
    // Beyond the pit's round edge the box reaches only the air above higher ground.
    constexpr float kMudDensity = 1300;
    constexpr float kMudResistance = 2;
    const float depth = pit.height + Land::kMudInset + 1;
    Node& volume = site.AddChild("Volume", {0, level - site.Position().y - depth / 2, 0});
    volume.SetLayer(Layer::MuddyWater);
    volume.AddComponent<BoxCollider>()
        .SetSize({2 * pit.radius, depth, 2 * pit.radius})
        .SetTrigger();
    auto& mud = volume.AddComponent<Buoyancy>();
    mud.density = kMudDensity;
    mud.resistance = kMudResistance;
    // The surface slides with a truck in it. Its trigger is on a layer that only the truck's body
    // meets, so that the wheels' probes never find it.
    Node& slide = site.AddChild("MudSlide", {0, level - site.Position().y, 0});
    slide.SetLayer(Layer::IgnoreRaycast);
    slide.AddComponent<BoxCollider>().SetSize({2 * pit.radius, 2, 2 * pit.radius}).SetTrigger();
    slide.AddComponent<Mud>();
}

/// A lane of humps and hollows in slanting rows, so that a truck's diagonal wheels stand on two
/// humps while the other two hang over hollows wherever across the lane it drives: a row climbs by
/// a hump over about a truck's track across the lane, and the rows come about its wheelbase apart
/// along it. Open differentials spin the hanging wheels there; locked ones, or a slow run in low
/// range, climb on over the humps. The slanting faces push a truck sideways as it climbs them, a
/// few metres over the lane's length, so the lane is far wider than a truck: one that has drifted
/// aside still has humps under both sides, where a narrow lane would let one side out onto level
/// ground to drive on.
///
/// Straight rows leave straight furrows between them. A truck that the faces had turned into one
/// followed it aside with the next row under its belly, and out at the lane's side. So the rows
/// wave, once in a wheelbase along the lane and once in a track across it: a truck driving along
/// the lane has its four wheels where straight rows would put them, but no furrow runs straight
/// for a truck's length, and the row between its two raised wheels mostly dips under its middle.
/// Loose soil fills the hollows and the faces, and only the crests are firm: a hanging wheel that
/// brushes the ground gets little from it, and a truck that rushes in loses its run in the soil,
/// while locked wheels climb on from the firm crests.
void AddTwist(Node& site, const Land& land, const Feature& twist) {
    constexpr float kHalfWidth = 8, kRise = 0.6f, kSpacing = 0.3f;
    constexpr Vector2 kHalfWave{1.9f, 2.9f};
    // How far a row waves aside, once in a wheelbase along the lane, and along the lane, once in
    // a track across it, m. Much more would fold a row back on itself.
    constexpr Vector2 kWave{0.25f, 0.3f};
    // The humps grow to their full height over this length at either end, m, so that a truck
    // crawling in eases onto the first row rather than meeting it as a step.
    constexpr float kLeadIn = 3.5f;
    // Below this share of the humps' height the ground is loose soil.
    constexpr float kLooseBelow = 0.7f;
    const float halfLength = twist.radius;
    // As a share of the humps' full height.
    const auto riseAt = [&](Vector2 local) {
        const auto ramp = [](float from, float to, float value) {
            return SmoothStep(0, 1, InverseLerp(from, to, value));
        };
        const float edges = ramp(kHalfWidth, kHalfWidth - 1, std::abs(local.x)) *
                            ramp(halfLength, halfLength - kLeadIn, std::abs(local.y));
        const Vector2 wave = kWave * glm::sin(Vector2(local.y, local.x) * 2.0f * kPi /
                                              Vector2(kHalfWave.y, kHalfWave.x));
        const Vector2 phase = (local - wave) * kPi / kHalfWave;
        return edges * (1 + std::sin(phase.x + phase.y)) / 2;
    };
    std::vector<Path> rows;
    for (float along = -halfLength; along <= halfLength + 0.01f; along += kSpacing) {
        Path& row = rows.emplace_back();
        for (float across = -kHalfWidth; across <= kHalfWidth + 0.01f; across += kSpacing) {
            const Vector2 local(across, along);
            const float ground = land.GroundAt(twist.ToWorld(local)).y - site.Position().y;
            row.emplace_back(across, ground + 0.03f + 2 * kRise * riseAt(local), along);
        }
    }
    Shape bed = Sheet(rows).Face(kUp);
    const auto riseOf = [&](const Vector3& point) { return riseAt({point.x, point.z}); };
    // Damp, dark earth lies in the hollows, and the crests are worn pale.
    for (Vertex& vertex : bed.data.vertices)
        vertex.color = land.plan.palette.trail.Scaled(Lerp(0.7f, 1.05f, riseOf(vertex.position)));
    Node& node = site.AddChild("Twist bed");
    node.SetLayer(Layer::Ground);
    Show(node, bed, 0.1f);

    const std::vector<Vector3> points = bed.data.Positions();
    std::vector<uint32_t> firm, loose;
    for (auto corner = bed.data.indices.begin(); corner != bed.data.indices.end(); corner += 3) {
        const float rise =
            (riseOf(points[corner[0]]) + riseOf(points[corner[1]]) + riseOf(points[corner[2]])) / 3;
        std::vector<uint32_t>& surface = rise < kLooseBelow ? loose : firm;
        surface.insert(surface.end(), corner, corner + 3);
    }
    node.AddComponent<MeshCollider>()
        .SetMesh(std::make_shared<CollisionMesh>(points, firm))
        .material = MaterialOf(SurfaceType::offroad);
    Node& soil = node.AddChild("Loose soil");
    soil.SetLayer(Layer::Ground);
    soil.AddComponent<MeshCollider>()
        .SetMesh(std::make_shared<CollisionMesh>(points, loose))
        .material = MaterialOf(SurfaceType::sand);
}

/// Panels that tip over on their feet when they are loose.
void AddFence(Node& site) {
    constexpr int kPanels = 5;
    constexpr Vector3 kSize{2.3f, 1.4f, 0.12f};
    Shape panel = Block({-1.1f, 0, -0.03f}, {-0.92f, 1.4f, 0.03f}, 0.01f)
                      .Repeat(7, {0.337f, 0, 0})
                      .Paint(kPaint);
    panel += Block({-1.15f, 0.35f, -0.07f}, {1.15f, 0.5f, -0.03f})
                 .Repeat(2, {0, 0.6f, 0})
                 .Paint(kTimber);
    site.AddComponent<BreakablePieces>();
    for (int i = 0; i < kPanels; ++i) {
        Node& piece = site.AddChild("Panel", {(i - 0.5f * (kPanels - 1)) * 2.4f, 0.12f, 0});
        Show(piece, panel);
        piece.AddComponent<BoxCollider>().SetSize(kSize).SetCenter({0, kSize.y / 2, 0});
        piece.AddComponent<Rigidbody>().SetMass(25);
        piece.AddComponent<ConfigurableJoint>().angular[0] = {JointMotion::Locked, -85, 85};
    }
}

void AddContainers(Node& site) {
    Shape box = Block({-1.2f, 0, -3}, {1.2f, 2.5f, 3});
    box += Block({-1.25f, 0.15f, -2.7f}, {1.25f, 2.35f, -2.45f}).Repeat(11, {0, 0, 0.515f});
    box.Slice(Axis::X, 0.5f).Slice(Axis::Y, 0.5f).Slice(Axis::Z, 0.75f);
    for (const auto& [color, place] : {std::pair(kRed, Vector3(-3, 0, -2)), {kBlue, {2, 0, 1}}}) {
        Node& container = site.AddChild("Container", place, Euler(0, 9 * place.x, 0));
        container.SetLayer(Layer::Scenery);
        // The many triangles that dents need are not worth drawing from afar.
        Show(container, box.Paint(color), 0.5f).maxDistance = 0.4f * kSightRange;
        container.AddComponent<BoxCollider>().SetSize({2.4f, 2.5f, 6}).SetCenter({0, 1.25f, 0});
        auto& dents = container.AddComponent<Deform>();
        dents.minForce = 2;
        dents.multiplier = 2e-5f;
        dents.randomFactor = 2e-6f;
        dents.deformRadius = 1.2f;
    }
}

void AddCannon(Node& site) {
    Shape pad = Cylinder({0, -0.3f, 0}, {0, 0.05f, 0}, 3.4f, 24).Paint(Color::Hex(0x30343b));
    pad += Lathe({{2.9f, 0.06f}, {2.4f, 0.06f}}, Axis::Y, 24).Face(kUp).Paint(kAmber);
    pad += Cylinder(kZero, {0, 0.07f, 0}, 1.3f, 16).Paint(kRed);
    Shape arrow = Cylinder(kZero, {0, 2.6f, 0}, 0.14f).Paint(kPaint);
    arrow += Cone({0, 2.6f, 0}, {0, 3.6f, 0}, 0.5f, 0.01f).Paint(kAmber);
    Show(site, pad += arrow.Move({3.6f, 0, 3.6f}).RepeatAround(4, kUp));
    site.SetLayer(Layer::IgnoreRaycast);
    site.AddComponent<BoxCollider>().SetSize({1.5f, 4, 1.5f}).SetTrigger();
    site.AddComponent<AudioSource>().clip = Resources::Load<AudioClip>("Sounds/CrashHigh");
    site.AddComponent<LevelCannon>();
}

void AddCableCrossing(Node& site, float halfSpan) {
    constexpr float kHeight = 8;
    for (const float side : {-halfSpan, halfSpan}) {
        Node& pole = site.AddChild("Pole", {side, 0, 0});
        pole.SetLayer(Layer::Scenery);
        Show(pole, Cylinder(-2.0f * kUp, kUp * (kHeight + 0.6f), 0.17f).Paint(kTimber) +=
                   Block({-0.08f, kHeight - 0.2f, -1}, {0.08f, kHeight, 1}).Paint(kTimber));
        pole.AddComponent<BoxCollider>().SetSize({0.3f, 2 * kHeight, 0.3f});
    }
    for (const float z : {-0.85f, 0.85f})
        AddCable(site, {-halfSpan, kHeight, z}, {halfSpan, kHeight, z});
}

}  // namespace

void BuildBall(Node& node, bool isShared) {
    constexpr int kGores = 6;
    Shape ball;
    for (int gore = 0; gore < kGores; ++gore) {
        Shape slice = Sphere(kZero, kBallRadius, 24)
                          .Clip(kZero, kRight)
                          .Clip(kZero, Euler(0, 360.0f / kGores, 0) * -kRight);
        ball += slice.Paint(std::array{kRed, kPaint, kAmber, kPaint, kBlue, kPaint}[gore])
                    .Turn({0, gore * 360.0f / kGores, 0});
    }
    Show(node, ball, 0.8f);
    node.SetLayer(Layer::Ball);
    node.AddComponent<SphereCollider>().SetRadius(kBallRadius).material =
        std::make_shared<PhysicMaterial>(PhysicMaterial{0.4f, 1});
    auto& body = node.AddComponent<Rigidbody>();
    body.SetMass(40);
    body.maxAngularVelocity = 20;
    body.sleepSpeed = 0.2f;
    node.AddComponent<BouncyBall>().isNetworkBall = isShared;
    if (!isShared) return;
    node.AddComponent<NetworkView>();
    node.AddComponent<NetRigidbodyBallSync>();
}

void AddFeatureProps(Node& parent, const Land& land, const Feature& feature) {
    using enum Feature::Kind;
    const Vector3 ground = land.GroundAt(feature.place);
    if (feature.kind == Ball)
        return BuildBall(parent.AddChild("Ball", ground + kUp * kBallRadius), false);

    Node& site = parent.AddChild(feature.name.empty() ? "Site" : feature.name, ground,
                                 Euler(0, HeadingOf(feature.direction), 0));
    if (feature.kind == Mud) AddMud(site, land, feature);
    if (feature.kind == Twist) AddTwist(site, land, feature);
    if (feature.kind == Fence) AddFence(site);
    if (feature.kind == Containers) AddContainers(site);
    if (feature.kind == Cannon) AddCannon(site);
    if (feature.kind == Cable) AddCableCrossing(site, feature.radius);
}

}  // namespace quib
