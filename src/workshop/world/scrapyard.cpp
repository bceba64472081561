// The props that no world has yet, in a row, with rocks to throw at them.
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "content/worlds/scenery/nature_shapes.h"
#include "platform/debug_gui.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "truck/parts/combine_meshes.h"
#include "workshop/driving/obstacles.h"
#include "workshop/workshop_scene.h"
#include "workshop/world/screen_settings.h"
#include "world/levels/unload_assets_manager.h"
#include "world/props/deform.h"
#include "world/props/props.h"

namespace quib {
namespace {

constexpr Vector3 kSheetSize{2, 2.4f, 0.3f};
constexpr float kRockRadius = 0.3f;
constexpr float kRockMass = 40;
constexpr Vector3 kThrowFrom{0, 1.3f, -4};  ///< Relative to the target.
// The rock has about 3.55 to go before it touches a sheet, which takes a quarter of a second. In
// that time the upward 1.2 lifts it by 0.3, about as much as ordinary gravity pulls it down, so it
// hits near the height it was thrown from.
constexpr Vector3 kThrowVelocity{0, 1.2f, 14};

void Show(Node& node, Shape shape, uint32_t color) {
    MeshRenderer::Add(node, shape.Paint(Color::Hex(color)).ToMesh(),
                      Material::Make("lit", {{"_Gloss", 0.5f}}));
}

/// Stands on the ground at `x`, and has enough vertices to take a dent.
Shape AddSheet(Node& solid, float x) {
    const Vector3 middle{x, kSheetSize.y / 2, 0};
    // The collider goes on the node passed in, while the shape is returned for the caller to draw.
    // This lets the gate hold the colliders of both doors, and each door its own mesh.
    solid.AddComponent<BoxCollider>().SetSize(kSheetSize).SetCenter(middle);
    return Box(kSheetSize).Move(middle).Slice(Axis::X, 0.2f).Slice(Axis::Y, 0.2f);
}

/// A dent is the rock's momentum times these.
void MakeSheetMetal(Dentable& dents) {
    // A rock of mass 40 at a speed of 14 has a momentum of 560, which gives a dent of 0.28 and a
    // random part of about 0.011.
    dents.multiplier = 5e-4f;
    dents.randomFactor = 2e-5f;
    dents.maxDeformPerHit = 0;
    dents.deformRadius = 0.7f;
}

/// Two doors that share one component.
Node& AddGate(Node& scene) {
    Node& gate = scene.AddChild("Gate", {-4, 0, 0});
    // Sheets 2 wide, centred on -2.1 and 0, leave a gap of 0.1 between the doors. The right door
    // stands at the gate's own position, so it is the one that ThrowRocks aims at.
    for (const auto& [name, x] : {std::pair("LeftDoor", -2.1f), {"RightDoor", 0}}) {
        Node& door = gate.AddChild(name);
        Show(door, AddSheet(gate, x), 0xc8452f);
        door.AddComponent<DeformChild>();
    }
    MakeSheetMetal(gate.AddComponent<DeformChildren>());
    return gate;
}

Deform& AddCushion(Node& scene) {
    Node& cushion = scene.AddChild("Cushion", {-0.8f, 0, 0});
    Show(cushion, AddSheet(cushion, 0), 0x2f74b0);
    auto& dents = cushion.AddComponent<Deform>();
    MakeSheetMetal(dents);
    dents.bounceBackSpeed = 1.5f;
    return dents;
}

Node& AddSkittle(Node& scene) {
    Node& skittle = scene.AddChild("Skittle", {2, 0, 0});
    Show(skittle, Cone(kZero, 1.3f * kUp, 0.35f, 0.12f, 16) += Sphere(1.45f * kUp, 0.28f),
         0xf0ead8);
    // The box reaches from 0 to 1.7, just short of the head's top at 1.45 + 0.28 = 1.73.
    skittle.AddComponent<BoxCollider>().SetSize({0.5f, 1.7f, 0.5f}).SetCenter(0.85f * kUp);
    skittle.AddComponent<Rigidbody>().SetMass(30);
    skittle.AddComponent<PhysicsHeads>();
    return skittle;
}

Node& AddCrates(Node& scene) {
    // Raised by 0.5 because a crate is 1 high and centred on its node.
    Node& stack = scene.AddChild("Crates", {4.5f, 0.5f, 0});
    const auto timber = Material::Make("lit");
    for (const Vector3 place : {kZero, Vector3(1.1f, 0, 0), Vector3(0.5f, 1, 0)}) {
        MeshRenderer::Add(stack.AddChild("Crate", place, Euler(0, 25 * place.x, 0)),
                          Box(Vector3(1), 0.05f).Paint(Color::Hex(0x8a6240)).ToMesh(), timber);
    }
    stack.AddComponent<CombineMeshes>().isHome = true;
    return stack;
}

struct Yardman : Component {
    Handle<Node> gate;
    Handle<Deform> cushion;
    Handle<Node> skittle;
    Handle<UnloadMeshesFromMemory> crates;
    Handle<ScreenSettings> screen;

    // Positions are read afresh at each throw, so a rock is aimed at wherever the skittle has been
    // knocked to.
    void ThrowRocks() const {
        for (const Vector3 target :
             {gate->Position(), cushion->GetNode().Position(), skittle->Position()}) {
            // The rock is placed relative to this node but the target is a world position, so the
            // Yardman has to stay at the origin, unturned and unscaled.
            Node& rock = GetNode().AddChild("Rock", target + kThrowFrom);
            MeshRenderer::Add(
                rock, MakeBoulder(1, Color::Hex(0x8e8a82)).Scale(Vector3(kRockRadius)).ToMesh(),
                Material::Make("lit"));
            rock.AddComponent<SphereCollider>().SetRadius(kRockRadius);
            auto& body = rock.AddComponent<Rigidbody>();
            body.SetMass(kRockMass);
            body.SetVelocity(kThrowVelocity);
            body.angularDrag = 3;
        }
    }

    // The first rocks fly without a button, so Build must have filled in the gate, the cushion and
    // the skittle by now.
    void Start() override { ThrowRocks(); }

    void OnGUI() override {
        DebugGui::Window("Scrapyard", {1, 1}, [this] {
            if (DebugGui::Button("Throw rocks")) ThrowRocks();
            // The push acts one unit above the cushion's foot, in the direction the rocks fly, and
            // its 500 is close to a rock's momentum of 560.
            if (DebugGui::Button("Poke the cushion"))
                cushion->Deform1(cushion->GetNode().Position() + kUp, kForward * 500.0f);
            if (DebugGui::Button("Stand the skittle up")) {
                skittle->SetActive(false);
                skittle->SetActive(true);
            }
            if (DebugGui::Button("Free the crates' meshes")) crates->doIt = true;
            // The routine is started on the ScreenSettings and not on this component, because that
            // node is the one kept through a change of scene while the routine waits.
            if (DebugGui::Button("Fit the view to the screen"))
                screen->StartRoutine(screen->SetScreenStuff());
        });
    }
};

void Build(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 400);
    scene.AddChild("Camera", {2, 3, -10}, Euler(10, -12, 0)).AddComponent<Camera>();
    scene.AddChild("Assets").AddComponent<UnloadAssetsManager>();
    auto& yardman = scene.AddChild("Yardman").AddComponent<Yardman>();
    yardman.gate = AddGate(scene);
    yardman.cushion = AddCushion(scene);
    yardman.skittle = AddSkittle(scene);
    yardman.crates = AddCrates(scene).AddComponent<UnloadMeshesFromMemory>();

    // Its change comes a second late, by when another scene may have been opened.
    Node& screen = scene.AddChild("Screen");
    screen.AddComponent<DontDestroyMainScene>();
    yardman.screen = screen.AddComponent<ScreenSettings>();
}

const WorkshopScene kScene("scrapyard", "Props that dent, spring back and stand up again", Build);

}  // namespace
}  // namespace quib
