/*
 * Builds the courses' hoops, flagged posts and signs out of simple shapes, and the arrows and
 * start flags beside them. The constructor makes each gate mesh once, and AddCourse shares these
 * among the gates of all its courses. For each gate it fills in the GateObjective first, because
 * MakeHoop, MakePosts and AddSign read isStart, isFinish and IsTimed from it. Gate meshes come
 * from TwoParts and get two materials in Show, so the order of parts there and of materials here
 * must stay in step.
 */
#include "content/objectives/gate_models.h"

#include <fmt/core.h>

#include "content/modeling/primitives.h"
#include "objectives/gates/challenge_gate.h"
#include "objectives/gates/gate_builder.h"
#include "objectives/gates/gate_icons.h"
#include "objectives/gates/timed_gate.h"
#include "objectives/guidance/next_gate_arrow.h"
#include "objectives/guidance/start_flags.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/ui/tween.h"
#include "platform/world_label.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

constexpr float kHoopRadius = 7;
constexpr float kHoopSunk = 1;  // Of its middle, so that its feet are in the ground on a slope, m.
// Scales the whole node, so the trigger, the tube and the sign shrink with the hoop: its radius
// becomes 5.6 m. The sinking is not scaled and stays at 1 m.
constexpr float kChallengeHoopScale = 0.8f;
constexpr float kPostApart = 3.4f;  // From the gate's middle, m.
constexpr float kPostHeight = 3.6f;
constexpr float kGateRange = 330;

constexpr Color kInk = Color::Hex(0x1b2129), kPaper = Color::Hex(0xf4f6f8),
                kGold = Color::Hex(0xffb224);
constexpr Color kBlue = Color::Hex(0x2490ff), kGreen = Color::Hex(0x2fd15f);

/// A truck drives through a hoop, and the chase camera after it.
constexpr float kFadeNearCamera = 6;  ///< m.

std::shared_ptr<Material> Glowing(Color color) {
    return Material::Make("lit", {{"_Color", color},
                                  {"_Emission", 0.45f},
                                  {"_Gloss", 0.5f},
                                  {"_FadeNear", kFadeNearCamera}});
}

/// The first part takes the colour of the gate's state, and the second keeps its own.
std::shared_ptr<Mesh> TwoParts(Shape colored, const Shape& fixed) {
    // The second part starts where the first one's indices end, so this must be noted before
    // Append makes the list longer.
    colored.data.partStarts = {static_cast<uint32_t>(colored.data.indices.size())};
    colored.data.Append(fixed.data);
    return colored.ToMesh();
}

/// Hangs down from the origin, centred on it, and seen from both sides.
Shape Chequers(int columns, int rows, float side) {
    Shape banner;
    // One counter runs through all cells, row by row. With 18 columns, cell 19 is column 1 of row
    // 1; their sum is even, so it is dark.
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        const Vector3 corner((column - columns / 2.0f) * side, -row * side, -0.02f);
        banner += Block(corner, corner + Vector3(side, -side, 0.04f))
                      .Paint((column + row) % 2 == 0 ? kInk : kPaper);
    }
    return banner;
}

// Angles are in degrees from straight up. Both ends are included, so 28 steps give 29 points, and
// `steps` must be at least 1 for the division. An end at 105 degrees lies 1.8 m below the hoop's
// middle, which puts the feet well into the ground.
Path Arc(float from, float to, int steps) {
    Path arc;
    for (int step = 0; step <= steps; ++step)
        arc.push_back(Euler(0, 0, Lerp(from, to, static_cast<float>(step) / steps)) * kUp *
                      kHoopRadius);
    return arc;
}

/// What the cameras feel of a hoop: a coarse tube a little fatter than the one that is drawn.
std::shared_ptr<const CollisionMesh> HoopTube() {
    // Sweeps the same 105 degrees to either side as the tube in HoopMesh. If one changes, the
    // other has to follow, or the cameras will bump into something that isn't drawn.
    const Shape tube = Tube(Arc(-105, 105, 14), 0.5f, 0, 6);
    return std::make_shared<CollisionMesh>(tube.data.Positions(), tube.data.indices);
}

std::shared_ptr<Mesh> HoopMesh(bool isFinish) {
    Shape trim;
    // Dark bands, 3.2 degrees wide, which Mirror repeats on the other side. Their radius of 0.47
    // lies outside the tube's 0.4, so they cover it instead of flickering with it.
    for (const float angle : {15, 45, 75})
        trim += Tube(Arc(angle - 1.6f, angle + 1.6f, 1), 0.47f, 0, 10).Paint(kInk).Mirror();
    // The banner is 9 m wide and hangs from 5.75 down to 4.75. At 4.5 m from the middle the hoop
    // is 5.36 m up, so both ends of the banner run into the tube.
    if (isFinish) trim += Chequers(18, 2, 0.5f).Move(kUp * 5.75f);
    return TwoParts(Tube(Arc(-105, 105, 28), 0.4f, 0, 10), trim);
}

std::shared_ptr<Mesh> PostsMesh(bool isFinish) {
    // Only the post on the +X side is modelled, and Mirror adds the other. The foot goes 1.5 m
    // down, so that the post doesn't hover where the ground falls away.
    const Vector3 foot(kPostApart, -1.5f, 0), top(kPostApart, kPostHeight, 0);
    Shape colored = Cylinder(foot, top, 0.13f, 8);
    colored +=
        Extrude({{0, 0}, {1.5f, -0.5f}, {0, -1}}, Axis::Z, -0.02f, 0.02f).Move(top - 0.1f * kUp);
    Shape trim = Sphere(top, 0.21f, 8).Paint(kPaper);
    trim += Cylinder({kPostApart, 0.4f, 0}, {kPostApart, 0.7f, 0}, 0.14f, 8)
                .Repeat(3, kUp * 0.7f)
                .Paint(kInk);
    // Mirrored before the banner is added. The banner already spans both halves, and mirroring it
    // would lay a second one in the same place.
    trim.Mirror();
    // 16 squares of 3.4 / 8 = 0.425 m make 6.8 m, just the distance from post to post.
    if (isFinish) trim += Chequers(16, 2, kPostApart / 8).Move(kUp * (kPostHeight + 0.3f));
    return TwoParts(colored.Mirror(), trim);
}

Node& AddLabel(Node& parent, std::string name, std::string text, Vector2 place, Vector2 size,
               Color color) {
    // A plate's face is at -0.06 along Z, so the text floats 0.06 in front of it.
    auto& label = parent.AddChild(std::move(name), {place, -0.12f}).AddComponent<WorldLabel>();
    label.text = std::move(text);
    label.size = size;
    label.color = color;
    label.shader = "unlit";
    return label.GetNode();
}

Shape Plate(Vector2 size, float corner, Color color) {
    // A corner of half the side turns a square plate into a disc, as the sign's badge does with
    // 0.84 and 0.42.
    return Extrude(Rounded(Rectangle(-size / 2.0f, size / 2.0f), corner, 5), Axis::Z, -0.06f, 0.06f)
        .Paint(color);
}

/// A feather flag, whose cloth reaches out along -X.
Shape Flag(Color color) {
    const Outline cloth{{0, 0.9f},       {0, 4.2f},     {-0.3f, 4.3f},
                        {-0.62f, 4.05f}, {-0.8f, 3.4f}, {-0.8f, 1.3f}};
    Shape flag = Extrude(cloth, Axis::Z, -0.01f, 0.01f).Paint(color);
    // The stripes are twice as thick as the cloth, so they show on both of its faces. They are
    // white, save on the white flag, where they would vanish.
    flag += Block({0, 1.7f, -0.02f}, {-0.8f, 1.95f, 0.02f})
                .Repeat(2, kUp * 0.4f)
                .Paint(color == kPaper ? kInk : kPaper);
    flag += Cylinder(-0.3f * kUp, 4.25f * kUp, 0.035f, 6).Paint(kInk);
    return flag;
}

}  // namespace

GateModels::GateModels(SetupLevel& setup)
    : white(Glowing(kPaper.Scaled(0.85f))),
      hoop(HoopMesh(false)),
      finishHoop(HoopMesh(true)),
      posts(PostsMesh(false)),
      finishPosts(PostsMesh(true)),
      hoopTube(HoopTube()) {
    // The very material that Show puts on new gates, so a gate starts out in the white state.
    setup.whiteGate = white;
    setup.blueGate = Glowing(kBlue);
    setup.greenGate = Glowing(kGreen);
    setup.orangeGate = Glowing(Color::Hex(0xff8a1e));
    setup.redGate = Glowing(Color::Hex(0xe5383d));
}

Node& GateModels::AddCourse(Node& parent, const Course& course, const Land& land) const {
    const bool isRace = course.type == ObjectiveType::TimedGate;
    Node& gates =
        parent.AddChild(fmt::format("{} {}", isRace ? "Race" : "Challenge", course.number));
    gates.SetLayer(Layer::Gate);
    for (int id = 1; const auto& [place, direction] : course.gates) {
        Node& node = gates.AddChild(fmt::format("Gate {}", id), land.GroundAt(place),
                                    Euler(0, HeadingOf(direction), 0));
        if (isRace) {
            node.AddComponent<TimedGate>().laps = course.laps;
        } else {
            node.AddComponent<ChallengeGate>();
        }
        // Finds either kind of gate through their common base, so that the rest of the loop
        // needn't tell them apart.
        GateObjective& gate = *node.GetComponent<GateObjective>();
        gate.groupID = course.number;
        gate.isStart = id == 1;
        gate.isFinish = id == std::ssize(course.gates);
        // Counted up last, since isStart and isFinish compare the same id. In a course of one gate
        // both are true.
        gate.gateID = id++;
        // All gates of a race are hoops, but of a challenge only the first is: with five gates it
        // has one hoop and then four pairs of posts.
        isRace || gate.isStart ? MakeHoop(gate) : MakePosts(gate);
        if (gate.isStart) AddSign(gate, course.laps);
    }
    return gates;
}

void GateModels::Show(Node& node, std::shared_ptr<Mesh> mesh) const {
    MeshRenderer& renderer = MeshRenderer::Add(node, std::move(mesh), white);
    // The second material belongs to the mesh's second part, the trim, which keeps its look when
    // the first material is swapped for another state.
    renderer.materials.push_back(trim);
    renderer.maxDistance = kGateRange;
}

void GateModels::MakeHoop(GateObjective& gate) const {
    Node& node = gate.GetNode();
    node.Translate(-kUp * kHoopSunk);
    if (!gate.IsTimed()) node.SetLocalScale(Vector3(kChallengeHoopScale));
    Show(node, gate.isFinish ? finishHoop : hoop);
    // A start gate is deep enough to stop in.
    const Vector3 size(2 * kHoopRadius, 2 * kHoopRadius, gate.isStart ? 9 : 1);
    // The box reaches from 3.5 m below the hoop's middle to 10.5 m above it, before scaling, so a
    // truck still meets it where the ground dips.
    node.AddComponent<BoxCollider>().SetSize(size).SetCenter(kUp * kHoopRadius / 2.0f).SetTrigger();
    node.AddComponent<GateTrigger>();
    // A node of its own, because the tube is solid and on another layer than the trigger around
    // it.
    Node& tube = node.AddChild("Tube");
    tube.SetLayer(Layer::Hoop);
    tube.AddComponent<MeshCollider>().SetMesh(hoopTube);
}

void GateModels::MakePosts(GateObjective& gate) const {
    Node& node = gate.GetNode();
    Show(node, gate.isFinish ? finishPosts : posts);
    // Bare nodes that mark where the mesh has its posts. Both use kPostApart, so they move
    // together.
    gate.leftPost = node.AddChild("LeftPost", -kRight * kPostApart);
    gate.rightPost = node.AddChild("RightPost", kRight * kPostApart);
    const auto addSurface = [&](GateSide side, float ahead) -> Node& {
        Node& surface = node.AddChild("Trigger", kForward * ahead);
        surface.AddComponent<MeshCollider>().SetTrigger();
        surface.AddComponent<GateTrigger>().side = side;
        return surface;
    };
    // A truck driving along the gate's direction meets the front surface half a metre before the
    // middle, and the back one half a metre after it. The order of the two tells which way it
    // went.
    gate.gateTriggerFront = addSurface(GateSide::Front, -0.5f);
    gate.gateTriggerBack = addSurface(GateSide::Back, 0.5f);
    // Added last, when the gate already knows its posts and both surfaces.
    node.AddComponent<GateBuilder>();
}

void GateModels::AddSign(GateObjective& gate, int laps) const {
    constexpr Vector2 kBoardSize{5.6f, 2.3f};
    constexpr Color kMuted = Color::Hex(0xa9b4c0);
    const Color kind = gate.IsTimed() ? kBlue : kGreen;
    // The board's middle is 4.9 m above the hoop's and its lower edge 3.75 m. With the sinking
    // taken off, trucks have 2.75 m below it in a race, and 2 m at the smaller hoop of a
    // challenge.
    Node& sign = gate.GetNode().AddChild("Sign", kUp * (kHoopRadius - 2.1f));
    sign.AddComponent<GateIcons>();

    const Vector2 badge = Vector2(-2.25f, 0.6f);
    MeshRenderer::Add(sign, Plate(Vector2(0.84f), 0.42f, kind).Move({badge, -0.1f}).ToMesh(), flat);
    // The badge's face lies at -0.16, in front of a label's usual -0.12. The extra 0.1 brings the
    // number out to -0.22, where it can be seen.
    AddLabel(sign, "ObjectiveNumber", "", badge, {0.7f, 0.7f}, kPaper).Translate(-0.1f * kForward);

    Node& board = sign.AddChild("Board");
    MeshRenderer::Add(board, Plate(kBoardSize, 0.35f, kInk).ToMesh(), flat);
    // Laps are named only if there are several: 3 gives "RACE, 3 LAPS", and 1 gives "RACE". A
    // challenge ignores them.
    const std::string title =
        !gate.IsTimed() ? "CHALLENGE" : (laps > 1 ? fmt::format("RACE, {} LAPS", laps) : "RACE");
    AddLabel(board, "Title", title, {0, 0.6f}, {3.5f, 0.8f}, kPaper);
    const auto addFigure = [&](const char* name, const char* caption, float x, float width,
                               Color color) {
        AddLabel(board, "Caption", caption, {x, -0.12f}, {width, 0.36f}, kMuted);
        AddLabel(board, name, "", {x, -0.62f}, {width, 0.6f}, color);
    };
    // In a race the three columns span -2.6 to -1.1, -0.95 to 0.35 and 0.5 to 2.6, within the
    // board's 2.8 to either side. A challenge has the prize alone, in the middle.
    addFigure("MoneyValue", "PRIZE", gate.IsTimed() ? -1.85f : 0, 1.5f, kGold);
    if (!gate.IsTimed()) return;
    addFigure("ParTime", "PAR", -0.3f, 1.3f, kPaper);
    addFigure("BestTime", "BEST", 1.55f, 2.1f, kPaper);
}

Shape ArrowShape() {
    const Outline outline{{0, 0.5f},      {-0.4f, 0}, {-0.16f, 0}, {-0.16f, -0.5f},
                          {0.16f, -0.5f}, {0.16f, 0}, {0.4f, 0}};
    return Extrude(outline, Axis::Y, -0.08f, 0.08f, 0.03f);
}

Shape GuideArrowShape() {
    const Outline outline{{0, 0.75f},      {-0.62f, 0.05f}, {-0.24f, 0.05f}, {-0.24f, -0.75f},
                          {0.24f, -0.75f}, {0.24f, 0.05f},  {0.62f, 0.05f}};
    // Keeps the arrow plain against a sky or a field of its own colour. It comes first, so that
    // the face covers it also where the arrow is drawn over everything.
    Shape shape = Extrude(Inset(outline, -0.09f), Axis::Y, -0.04f, 0.08f).Paint(kInk);
    // The face rises to 0.14 and the rim only to 0.08, so from above the face lies on top with the
    // rim showing 0.09 around it. White lets a tint come through unchanged.
    shape += Extrude(outline, Axis::Y, 0, 0.14f, 0.04f).Paint(kPaper);
    return shape;
}

Shape RoundArrowShape() {
    // Round and tipped up, so that it is an arrow also from behind.
    Shape shape = Cylinder(-1.4f * kForward, kZero, 0.32f);
    shape += Cone(kZero, 1.5f * kForward, 0.9f, 0.02f, 12);
    // Turns about the origin, where head and shaft meet, so the tip rises by about 0.56 and the
    // tail sinks by about 0.52.
    return shape.Turn({-22, 0, 0});
}

Node& AddNextGateArrow(Node& scene) {
    Node& arrow = scene.AddChild("NextGateArrow");
    MeshRenderer::Add(arrow, RoundArrowShape().ToMesh(), Glowing(kGold));
    auto& flight = arrow.AddComponent<TweenPosition>();
    flight.worldSpace = true;
    flight.easing = Easing::Linear;
    // The flight follows game time, so it slows and stops with the game.
    flight.ignoresTimeScale = false;
    arrow.AddComponent<NextGateArrow>();
    arrow.SetActive(false);
    return arrow;
}

Node& AddStartFlags(Node& scene) {
    Node& node = scene.AddChild("StartFlags");
    auto& flags = node.AddComponent<StartFlags>();
    const auto cloth = Material::Make("lit", {{"_Emission", 0.2f}});
    for (const Color color : {kBlue, kGreen, kGold, kPaper, Color::Hex(0xe5383d), kInk}) {
        // The mesh is made once, when the lambda is created, and both flags of a pair share it.
        // Each call adds a new node.
        const auto add = [&, mesh = Flag(color).ToMesh()]() -> Node& {
            return MeshRenderer::Add(node.AddChild("Flag"), mesh, cloth).GetNode();
        };
        flags.flagPairs.push_back({add(), add()});
    }
    node.SetActive(false);
    return node;
}

}  // namespace quib
