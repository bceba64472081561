/*
 * Builds a scene in which the prop tools can be watched at work. The builders only place nodes,
 * attach components and set flags. The following, merging and painting happen later, in the
 * components' own updates. Build puts down light, ground and a camera, then four exhibits that do
 * not depend on each other.
 */
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "platform/debug_gui.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/driving/obstacles.h"
#include "workshop/props/followers.h"
#include "workshop/props/scene_tools.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

constexpr Color kOrange = Color::Hex(0xf08a24);
constexpr Color kBlue = Color::Hex(0x3f83d1);
constexpr Color kSteel = Color::Hex(0x6d7883);

struct Spinner : Component {
    Vector3 degreesPerSecond;

    // Scaling by the frame's duration keeps the speed the same at any frame rate: 60 degrees per
    // second makes a full turn in six seconds.
    void Update() override { GetNode().Rotate(degreesPerSecond * Time::Delta()); }
};

struct Legend : Component {
    void OnGUI() override {
        DebugGui::Window("Scene tools", {-1, 1}, [] {
            DebugGui::Label(
                "The ring copies the orange ball's position, the arrow looks at it,\n"
                "and the sledge follows it sideways only.\n"
                "The mill is one mesh. The blue ball rests on merged colliders.\n"
                "Draw on the board with the mouse.");
        });
    }
};

Node& AddModel(Node& parent, const char* name, Vector3 place, const Shape& shape) {
    Node& node = parent.AddChild(name, place);
    MeshRenderer::Add(node, shape.ToMesh(), Material::Make("lit"));
    return node;
}

void AddFollowers(Node& scene) {
    Node& orbit = scene.AddChild("Orbit", {-4.5f, 2.6f, 0});
    orbit.AddComponent<Spinner>().degreesPerSecond = kForward * 60.0f;
    Node& ball = AddModel(orbit, "Ball", kRight * 1.5f, Sphere(kZero, 0.25f).Paint(kOrange));
    // Twelve beads, 30 degrees apart. At 0.45 from the middle they clear the ball, whose radius is
    // 0.25.
    const Shape ring = Sphere(kUp * 0.45f, 0.06f).RepeatAround(12, kForward).Paint(kWhite);
    AddModel(scene, "Ring", kZero, ring).AddComponent<MovePosition>().target = ball;

    auto& aim = AddModel(scene, "Arrow", orbit.Position(),
                         Cone(kZero, kForward * 0.9f, 0.2f, 0.01f).Paint(kBlue))
                    .AddComponent<MoveRoation>();
    aim.main = orbit;
    aim.target = ball;
    // TargetFollower adds only the target's movement, so the distance at the start is kept for
    // good. The sledge therefore starts at the ball's own x, which is -4.5 + 1.5 = -3.
    auto& sledge = AddModel(scene, "Sledge", {ball.Position().x, 0.15f, 0},
                            Box({0.8f, 0.3f, 0.8f}, 0.05f).Paint(kBlue))
                       .AddComponent<TargetFollower>();
    sledge.Target = ball;
    // The ball circles about the forward axis and its z stays the same, so without y only the
    // sideways movement is left.
    sledge.FollowTargetY = false;
}

void AddMill(Node& scene) {
    Node& mill =
        AddModel(scene, "Mill", {-1, 0, 0}, Cone(kZero, kUp * 2.8f, 0.5f, 0.2f).Paint(kSteel));
    const Shape sails =
        Box({0.25f, 1, 0.04f}).Move(kUp * 0.55f).RepeatAround(4, kForward).Paint(kWhite);
    AddModel(mill, "Sails", {0, 2.6f, -0.45f}, sails).AddComponent<Spinner>().degreesPerSecond =
        kForward * 90.0f;
    // The list of meshes stays empty, so the tower and its sails are both gathered. The sails'
    // node goes on spinning and carries its part of the merged mesh along.
    mill.AddComponent<CombineSkinnedMeshes>().combine = true;
}

/// The boulders' own colliders are off, so only the merged ones can hold the ball.
void AddCairn(Node& scene) {
    Node& cairn = scene.AddChild("Cairn", {1.3f, 0, 0});
    for (const float bearing : {60, 180, 300}) {
        // Three boulders 120 degrees apart. Scaled by 0.8, the radius of 0.5 becomes 0.4, which is
        // also their height, so they just touch the ground.
        Node& boulder = AddModel(cairn, "Boulder", Euler(0, bearing, 0) * Vector3(0, 0.4f, 0.5f),
                                 Sphere(kZero, 0.5f).Paint(kSteel));
        boulder.tag = "ToBeBaked";
        boulder.SetLocalScale(Vector3(0.8f));
        boulder.AddComponent<SphereCollider>().SetEnabled(false);
    }
    cairn.AddComponent<MoveCollidersToSingleObject>().start = true;
    Node& ball = AddModel(scene, "Capstone", cairn.Position() + kUp * 2.0f,
                          Sphere(kZero, 0.5f).Paint(kBlue));
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>();
}

void AddBoard(Node& scene) {
    constexpr float kSize = 3;
    MeshData board{.indices = {0, 1, 2, 0, 2, 3}};
    // Each corner's texture coordinate, times the size, is also its position, so the coordinates
    // run from 0 to 1 over the whole board. The normals point back towards the camera.
    for (const Vector2 uv : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        board.vertices.push_back({Vector3(uv * kSize, 0), -kForward, uv});
    }
    const auto paper = std::make_shared<Texture>(Image(48, 48, Color::Hex(0xf4efe2)));
    Node& node = scene.AddChild("Board", {3, 0.4f, 0});
    // Tiles of paper, so that a dot drawn on one shows on each.
    const auto material = Material::Make("unlit", {{"_MainTex", paper}});
    // Two tiles each way over 3 units make each tile 1.5 wide, and each of its 48 texels about
    // 0.03.
    material->SetTextureScale(Vector2(2));
    MeshRenderer::Add(node, std::make_shared<Mesh>(board), material);
    // PaintTexture accepts hits on mesh colliders only and looks for the renderer on the
    // collider's node, so both must be on this one.
    node.AddComponent<MeshCollider>().SetMesh(
        std::make_shared<CollisionMesh>(board.Positions(), board.indices));
    node.AddComponent<PaintTexture>();
}

void Build(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 400);
    Node& camera = scene.AddChild("Camera", {0, 2.8f, -7.5f}, Euler(5, 0, 0));
    camera.AddComponent<Camera>();
    camera.AddComponent<Legend>();
    AddFollowers(scene);
    AddMill(scene);
    AddCairn(scene);
    AddBoard(scene);
}

const WorkshopScene kScene("scene-tools",
                           "Followers, the collider and mesh mergers, and a board to draw on",
                           Build);

}  // namespace
}  // namespace quib
