/*
 * Furnishes the yard at the starting point with a workshop, props, flags and parking bays.
 * Functions that return a Shape model one thing around its own origin; Show turns it into a node
 * with a mesh, and ShowSolid adds a collider. AddHomeBase places them in the yard's frame, whose Z
 * follows the start heading, and groups what the level setup needs under nodes of their own, which
 * it hands over in `setup`.
 */
#include "content/modeling/primitives.h"
#include "content/trucks/trucks.h"
#include "content/worlds/scenery/props.h"
#include "garage/garage_bays.h"
#include "platform/physics.h"
#include "platform/render/renderer.h"
#include "shell/links/sponsor_flag_animation.h"
#include "truck/parts/combine_meshes.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

constexpr Color kTimber = Color::Hex(0x8a6240);
constexpr Color kBarnRed = Color::Hex(0xb0432f);
constexpr Color kCream = Color::Hex(0xeee6d4);
constexpr Color kSteel = Color::Hex(0x59636e);
constexpr Color kRubber = Color::Hex(0x2b2c30);
constexpr Color kAmber = Color::Hex(0xf5a623);
constexpr Color kTeal = Color::Hex(0x2f8f94);
constexpr Color kWindow = Color::Hex(0x2c4558);

Node& Show(Node& parent, std::string name, const Shape& shape, Vector3 position = kZero,
           float yaw = 0) {
    Node& node = parent.AddChild(std::move(name), position, Euler(0, yaw, 0));
    MeshRenderer::Add(node, shape.ToMesh(), Material::Make("lit", {{"_Gloss", 0.3f}})).maxDistance =
        500;
    return node;
}

void ShowSolid(Node& parent, std::string name, const Shape& shape, Vector3 position,
               float yaw = 0) {
    Node& node = Show(parent, std::move(name), shape, position, yaw);
    // One box encloses the whole shape, at full height but 8% narrower in X and Z. Shapes joined
    // beforehand, such as the three barrels, therefore share a single box. It sits on the turned
    // node, so it follows the yaw.
    const Bounds bounds = node.GetComponent<MeshRenderer>()->mesh->GetBounds();
    node.SetLayer(Layer::Scenery);
    node.AddComponent<BoxCollider>()
        .SetSize(bounds.Size() * Vector3(0.92f, 1, 0.92f))
        .SetCenter(bounds.Center());
}

/// A barn whose door faces along Z.
Shape Workshop() {
    // The walls are 12 m wide and 4.2 m high, the ridge is at 6.6 m, and the barn is 9 m deep. The
    // parts below are placed against these numbers and must move with them.
    Shape barn = Extrude({{-6, 0}, {6, 0}, {6, 4.2f}, {0, 6.6f}, {-6, 4.2f}}, Axis::Z, -4.5f, 4.5f)
                     .Paint(kBarnRed);
    barn += Beam({0, 6.72f, 0}, {6.7f, 4.04f, 0}, {10, 0.18f}, 0.04f).Paint(kSteel).Mirror();
    barn += Beam({0, 6.5f, 4.6f}, {6.2f, 4.02f, 4.6f}, {0.2f, 0.3f}).Paint(kCream).Mirror();
    barn += Block({5.8f, 0, 4.3f}, {6.08f, 4.2f, 4.58f})
                .Repeat(2, {0, 0, -8.88f})
                .Paint(kCream)
                .Mirror();
    barn += Block({6, 0, -3.8f}, {6.05f, 4.2f, -3.7f})
                .Repeat(9, {0, 0, 0.94f})
                .Paint(kBarnRed.Scaled(0.82f))
                .Mirror();
    // The layers of the front end at different depths, the frame at 4.56 and the door's slats at
    // 4.62, so that no two colours share a plane and flicker.
    barn += Block({-2.7f, 0, 4.4f}, {2.7f, 3.75f, 4.56f}).Paint(kCream);
    barn += Block({-2.45f, 0.05f, 4.5f}, {2.45f, 0.6f, 4.62f}, 0.03f)
                .Repeat(6, {0, 0.58f, 0})
                .Paint(kSteel.Scaled(1.5f));
    barn += Block({3.5f, 1.5f, 4.4f}, {5.1f, 2.9f, 4.56f}).Paint(kCream).Mirror();
    barn += Block({3.62f, 1.62f, 4.4f}, {4.26f, 2.78f, 4.58f})
                .Repeat(2, {0.72f, 0, 0})
                .Paint(kWindow)
                .Mirror();
    barn += Cylinder({0, 4.95f, 4.4f}, {0, 4.95f, 4.6f}, 0.75f, 20).Paint(kRubber);
    return barn += Cylinder({0, 4.95f, 4.4f}, {0, 4.95f, 4.66f}, 0.42f, 20).Paint(kAmber);
}

Shape TyreStack(int count) {
    const Outline section = Rounded(Rectangle({0.24f, 0}, {0.5f, 0.3f}), 0.08f, 2);
    Outline profile = section;
    // Repeating the first point closes the outline, so the lathe also makes the wall of the tyre's
    // hole.
    profile.push_back(section.front());
    // Each tyre sits 0.3 up, its own thickness, and slightly aside: the top one of five is off by
    // 0.12 in X and 0.08 in Z.
    return Lathe(profile, Axis::Y, 12).Paint(kRubber).Repeat(count, {0.03f, 0.3f, 0.02f});
}

Shape Barrel(Color color) {
    // The bands have a radius of 0.315 against the barrel's 0.3, which lets them stand out from
    // its side.
    Shape barrel = Cylinder(kZero, {0, 0.92f, 0}, 0.3f, 12, 0.02f).Paint(color);
    return barrel += Cylinder({0, 0.28f, 0}, {0, 0.33f, 0}, 0.315f, 12)
                         .Repeat(2, {0, 0.31f, 0})
                         .Paint(color.Scaled(0.75f));
}

Shape FuelPump() {
    Shape pump = Block({-0.4f, 0, -0.28f}, {0.4f, 1.7f, 0.28f}, 0.08f).Paint(kTeal);
    pump += Block({-0.3f, 1.1f, -0.3f}, {0.3f, 1.52f, 0.3f}, 0.02f).Paint(kCream);
    pump += Sphere({0, 1.9f, 0}, 0.22f).Paint(kAmber);
    return pump += Tube({{0.4f, 1.3f, 0}, {0.62f, 1.2f, 0}, {0.6f, 0.3f, 0}, {0.42f, 0.85f, 0}},
                        0.025f, 0.2f, 5)
                       .Paint(kRubber);
}

Shape Camper() {
    Shape camper = Extrude(Rounded({{-3, 0.5f}, {3, 0.5f}, {3, 2.9f}, {-3, 2.9f}}, 0.8f, 4),
                           Axis::X, -1.2f, 1.2f, 0.12f)
                       .Paint(kCream);
    // The stripe reaches 1.22 where the body ends at 1.2, so it shows on both sides without a
    // separate part for each.
    camper += Block({-1.22f, 1.15f, -2.9f}, {1.22f, 1.45f, 2.9f}).Paint(kTeal);
    camper += Block({-1.22f, 1.7f, -2.1f}, {1.22f, 2.35f, -1.0f}, 0.04f)
                  .Repeat(3, {0, 0, 1.55f})
                  .Paint(kWindow);
    camper += Cylinder({1, 0.42f, -0.4f}, {1.26f, 0.42f, -0.4f}, 0.42f, 14, 0.06f)
                  .Paint(kRubber)
                  .Mirror();
    return camper +=
           Tube({{0, 0.6f, 2.8f}, {0, 0.6f, 3.9f}, {0, 0, 3.9f}}, 0.05f, 0.1f, 6).Paint(kSteel);
}

/// Posts around the back of the yard, with pennants between them.
Shape Bunting(float radius) {
    constexpr int kPosts = 9, kPennants = 9;
    Shape bunting;
    const auto topOf = [&](int post) {
        // Nine posts from 70 to 290 degrees are centred on the back, at 180, and leave 140 degrees
        // open towards +Z.
        return Euler(0, 70 + post * 27.5f, 0) * Vector3(0, 4.2f, radius);
    };
    for (int post = 0; post < kPosts; ++post) {
        // The foot is at -0.1 times the height, 0.42 m below the yard, so that no gap shows under
        // the post.
        bunting +=
            Cylinder(topOf(post) * Vector3(1, -0.1f, 1), topOf(post), 0.07f, 6).Paint(kTimber);
        // The first post has no predecessor to hang a line from.
        if (post == 0) continue;
        Path line;
        for (int i = 0; i <= kPennants; ++i) {
            const float along = static_cast<float>(i) / kPennants;
            // The parabola is 0 at both posts, so neighbouring lines meet there, and sags by 0.75
            // m halfway.
            line.push_back(Lerp(topOf(post - 1), topOf(post), along) -
                           kUp * (3 * along * (1 - along)));
            if (i == 0) continue;
            const Color color = std::array{kAmber, kCream, kBarnRed, kTeal}[i % 4];
            // The pennant hangs from the stretch between 0.4 of the way and the end of its piece
            // of line, with its tip 0.6 m below.
            Shape pennant = Polygon({Lerp(line[i - 1], line[i], 0.4f), line[i],
                                     Lerp(line[i - 1], line[i], 0.7f) - 0.6f * kUp})
                                .Paint(color);
            bunting += pennant;
            // A flat polygon faces one way, so a flipped one makes the pennant visible from
            // behind.
            bunting += pennant.Flip();
        }
        bunting += Tube(line, 0.015f, 0, 3).Paint(kRubber);
    }
    return bunting;
}

Shape ToolCorner() {
    Shape tools = Block({-0.6f, 0.12f, -0.28f}, {0.6f, 1.05f, 0.28f}, 0.03f).Paint(kBarnRed);
    tools +=
        Block({-0.5f, 0.25f, -0.31f}, {0.5f, 0.29f, 0.31f}).Repeat(4, {0, 0.2f, 0}).Paint(kCream);
    tools += Cylinder({0.45f, 0.07f, -0.25f}, {0.45f, 0.07f, 0.25f}, 0.07f).Paint(kRubber).Mirror();
    return tools += TyreStack(2).Move({1.5f, 0, 0});
}

/// The bays of the garage's row, side by side along X; the player's truck stands in the one at
/// the middle of the yard.
constexpr float kBayWidth = 5;
// The places must stay kBayWidth apart without gaps, since Apron draws its lines from the leftmost
// one at that spacing. The 0 must stay too, as AddBays finds the player's bay by it.
constexpr std::array kBays = {0.0f, 5.0f, -5.0f, 10.0f, -10.0f, 15.0f};  // From the middle out.

/// Slabs of concrete with painted bays, too thin for the wheels to mind.
Shape Apron() {
    constexpr float kLine = 0.08f, kDepth = 3.8f;
    const auto [left, right] = std::ranges::minmax(kBays);
    // Slabs of 2.94 m at steps of 3 m leave joints of 0.06 m, through which the darker bed shows.
    // The tops lie at 0.006 for the bed, 0.012 for the slabs and 0.016 for the paint, so none of
    // them coincide.
    Shape apron = Block({left - 3.47f, -0.2f, -7.47f}, {left - 0.53f, 0.012f, -4.53f})
                      .Repeat(RoundToInt((right - left) / 3) + 3, {3, 0, 0})
                      .Repeat(5, {0, 0, 3})
                      .Paint(Color::Hex(0x9a968c));
    apron += Block({left - 3.55f, -0.2f, -7.55f}, {right + 3.55f, 0.006f, 7.55f})
                 .Paint(Color::Hex(0x6d6a64));
    const float edge = left - kBayWidth / 2;
    // One line more than there are bays: six bays give seven lines, from -12.5 to 17.5.
    for (int line = 0; line <= std::ssize(kBays); ++line) {
        const float x = edge + line * kBayWidth;
        apron += Block({x - kLine, 0, -kDepth}, {x + kLine, 0.016f, kDepth}).Paint(kAmber);
    }
    // This line closes the bays at the back, leaving them open towards +Z.
    return apron += Block({edge - kLine, 0, -kDepth - 2 * kLine},
                          {edge + std::ssize(kBays) * kBayWidth + kLine, 0.016f, -kDepth})
                        .Paint(kAmber);
}

/// The trucks that are not being driven stand in the bays beside the player's.
void AddBays(Node& home) {
    Node& row = home.AddChild("Bays");
    auto& bays = row.AddComponent<GarageBays>();
    for (const float x : kBays) {
        Node& bay = row.AddChild("Bay", {x, 0, 0});
        // An exact comparison works here, because the value is a literal 0 and not computed. The
        // other bays keep the order of kBays, from the middle out.
        if (x == 0)
            bays.pad = bay;
        else
            bays.bays.push_back(bay);
    }
    for (const TruckOffer& offer : TruckOffers()) bays.trucks.push_back(offer.name);
}

/// The sponsors' tall flags, which swing on their poles.
void AddSponsorFlags(Node& home) {
    const auto wave = std::make_shared<AnimationClip>();
    // The y part of a quaternion for 35 degrees is the sine of half the angle, about 0.30.
    const float swing = AngleAxis(35, kUp).y;
    wave->loops = true;
    // The sideways swing starts and ends at -swing, so the loop closes without a jump. It takes
    // 1.1 s one way and 1.3 s back.
    wave->tracks.push_back(
        {.rotation = {Curve{{0, 0}}, Curve{{0, -swing}, {1.1f, swing}, {2.4f, -swing}},
                      Curve{{0, 0}}, Curve{{0, 1}}}});

    Vector3 place(-12, 0, 9);
    for (const Color color : {kTeal, kAmber, kBarnRed}) {
        Shape flag = Cylinder(kZero, {0, 4.3f, 0}, 0.03f, 6).Paint(kSteel);
        flag += Extrude({{0, 1}, {0.7f, 1.3f}, {0.85f, 3.4f}, {0.55f, 4.1f}, {0, 4.3f}}, Axis::Z,
                        -0.01f, 0.01f)
                    .Paint(color);
        flag += Cylinder({0.42f, 3.2f, -0.02f}, {0.42f, 3.2f, 0.02f}, 0.26f, 14).Paint(kCream);
        // The stand carries the place and the heading of 60 degrees, so the clip can turn the flag
        // below it without overwriting them.
        Node& node = Show(home.AddChild("FlagStand", place, Euler(0, 60, 0)), "SponsorFlag", flag);
        auto& animation = node.AddComponent<Animation>();
        // The state needs its clip before Play is called. All three flags share the one clip.
        animation.states[SponsorFlagAnimation::kWave].clip = wave;
        animation.Play(SponsorFlagAnimation::kWave);
        node.AddComponent<SponsorFlagAnimation>();
        place.z += 2.4f;
    }
}

}  // namespace

// The first trail runs through the middle of the yard along Z, so everything stands to its sides.
void AddHomeBase(Node& scene, const Land& land, SetupLevel& setup) {
    // Land has levelled the ground for 26 m around this place, which is why the yard's parts, out
    // to the bunting at 23 m, can stand at height 0.
    Node& yard = scene.AddChild("Yard", land.GroundAt(land.plan.StartPlace()),
                                Euler(0, land.plan.StartHeading(), 0));
    Show(yard, "Apron", Apron()).GetComponent<MeshRenderer>()->castsShadows = false;
    ShowSolid(yard, "Workshop", Workshop(), {-16.5f, 0, -6}, 70);
    ShowSolid(yard, "FuelPump", FuelPump(), {-10.5f, 0, 6.5f}, 90);
    // += groups from the right, so the red barrel joins the amber one and both then join the teal.
    // Each Move applies to its own barrel before that.
    ShowSolid(yard, "Barrels",
              Barrel(kTeal) += Barrel(kAmber).Move({0.7f, 0, 0.2f}) +=
              Barrel(kBarnRed).Move({0.2f, 0, 0.75f}),
              {-13.6f, 0, 5.2f});
    ShowSolid(yard, "Tyres", TyreStack(5) += TyreStack(3).Move({1.1f, 0, 0.3f}), {11, 0, -8.5f});
    ShowSolid(yard, "Crates",
              Box({1.2f, 1, 1.2f}, 0.04f)
                  .Move({0, 0.5f, 0})
                  .Repeat(2, {1.3f, 0, 0.2f})
                  .Paint(kTimber.Scaled(1.3f)),
              {15.5f, 0, -7.5f}, 70);

    Node& home = yard.AddChild("Home");
    Show(home, "Bunting", Bunting(23));
    AddSponsorFlags(home);
    AddBays(home);
    // Bunting, flags and bays go with this node. The workshop, pump, barrels, tyres and crates
    // hang from the yard itself and so do not depend on it.
    setup.home = home;
    // The garage's own props are merged into one mesh when the world starts, and that is what
    // the garage shows and hides.
    Node& props = yard.AddChild("GarageProps");
    Show(props, "Tools", ToolCorner(), {-9.8f, 0, -10.5f}, 50);
    props.AddComponent<CombineMeshes>().isHome = true;
    // The camper has a node of its own, so it can be handled apart from the home.
    setup.rv = yard.AddChild("Camp");
    ShowSolid(*setup.rv, "Camper", Camper(), {17, 0, 7}, -20);
}

}  // namespace quib
