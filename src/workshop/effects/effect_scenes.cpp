// The effects that no scene of the game shows, or shows up close.
#include "content/effects/effects.h"
#include "content/modeling/primitives.h"
#include "content/noise.h"
#include "content/outdoors.h"
#include "platform/debug_gui.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/driving/obstacles.h"
#include "workshop/effects/rendering_benches.h"
#include "workshop/workshop_scene.h"
#include "world/cable/procedural_cable_physics.h"
#include "world/cable/rope_script.h"
#include "world/effects/ambient_light_from_sky_box.h"
#include "world/effects/ios_post_effects.h"
#include "world/effects/surface_tweaks.h"
#include "world/effects/tree_shader_switcher.h"
#include "world/marks/dirt_groove.h"
#include "world/marks/mud.h"
#include "world/marks/mudmarks.h"
#include "world/marks/water_wake.h"

namespace quib {
namespace {

constexpr Color kOrange = Color::Hex(0xe8862a);
constexpr Color kSteel = Color::Hex(0x5d6672);

/// Calls back in each frame.
struct EachFrame : Component {
    // Has no default, and calling an empty std::function throws, so it must be set before the
    // first Update.
    std::function<void()> act;

    void Update() override { act(); }
};

/// A window of controls, under the figures of the last frame.
struct Panel : Component {
    // Does nothing by default, so that a panel can be added for its figures alone, as the benches
    // do.
    std::function<void()> controls = [] {};

    void OnGUI() override {
        DebugGui::Window("Effects", {1, 1}, [this] {
            const Graphics::Statistics& frame = Graphics::LastFrame();
            DebugGui::Label(
                fmt::format("{} draws, {} triangles", frame.sceneDrawCalls, frame.triangles));
            controls();
        });
    }
};

/// Returns the camera's node.
Node& AddOutdoors(Node& scene, Vector3 eye, Vector3 lookAt) {
    AddDaylight(scene);
    AddPlain(scene, 600);
    // LookRotation takes a direction, not a place, so `eye` and `lookAt` must differ.
    Node& camera = scene.AddChild("Main Camera", eye, LookRotation(lookAt - eye));
    camera.AddComponent<Camera>();
    return camera;
}

// Makes a new material on each call, so that a change to one prop does not reach the others. An
// alpha below 1 does not choose the blend; the caller must pass it.
std::shared_ptr<Material> Paint(Color color, Blend blend = Blend::Opaque) {
    return Material::Make("lit", {{"_Color", color}, {"_Gloss", 0.6f}}, blend);
}

// The place is relative to `scene`, which may be another prop: the lamps of the post-effects scene
// are children of their posts.
Node& AddProp(Node& scene, Vector3 place, const Shape& shape, std::shared_ptr<Material> material) {
    Node& node = scene.AddChild("Prop", place);
    MeshRenderer::Add(node, shape.ToMesh(), std::move(material));
    return node;
}

/// A ball that circles on a pad, and hands `mark` each place and the last answer.
void AddCircler(Node& scene, Vector3 middle, Color pad, std::function<int(Vector3, int)> mark) {
    // The ball's node moves at the height of the pad's top, so the place passed to `mark` lies on
    // the surface. The sphere is modelled 0.3 higher, its own radius, and so appears to rest
    // there.
    constexpr float kHeight = 0.2f;
    AddProp(scene, middle, Cylinder(kZero, kUp * kHeight, 4.8f, 40), Paint(pad));
    Node& ball = AddProp(scene, middle, Sphere(kUp * 0.3f, 0.3f), Paint(kOrange));
    // The callback belongs to a component of the ball itself, so its reference to the ball does
    // not outlast the node. `last` lives in the closure, hence `mutable`, and is -1 on the first
    // call, when there is no earlier mark.
    ball.AddComponent<EachFrame>().act = [&ball, middle, mark = std::move(mark),
                                          last = -1]() mutable {
        const auto time = static_cast<float>(Time::Now());
        // Swings between 1.8 and 3.6, well inside the pad's 4.8, while the ball turns at 70
        // degrees a second. The track therefore winds in and out instead of repeating one circle.
        const float radius = 2.7f + 0.9f * std::sin(0.4f * time);
        ball.SetPosition(middle + Euler(0, 70 * time, 0) * Vector3(radius, kHeight, 0));
        last = mark(ball.Position(), last);
    };
}

void BuildMarks(Node& scene) {
    AddOutdoors(scene, {0, 10, -13}, kZero);
    AddWheelEffects(scene);
    // This circler draws on the shared Mudmarks, while the other two get a component made for them
    // here. The pads' middles are 10 apart and their radius is 4.8, which leaves a gap of 0.4.
    AddCircler(scene, {-10, 0, 0}, Color::Hex(0x4f3a26), [](Vector3 place, int last) {
        return Mudmarks::Instance()->AddSkidMark(place, 0.5f, kUp, 1, last, Corner::FrontLeft);
    });

    auto& wake = scene.AddChild("Wake").AddComponent<WaterWake>();
    wake.skidmarksMaterial =
        Material::Make("skid", {{"_Color", kWhite.WithAlpha(0.8f)}}, Blend::Alpha);
    wake.MAX_MARKS = 20;
    wake.MIN_DISTANCE = 0.6f;
    wake.ridgeHeightVariation = 0.03f;
    AddCircler(scene, kZero, Color::Hex(0x2f7f9c), [&wake](Vector3 place, int last) {
        return wake.AddSkidMark(place, 0.05f, kUp, 1, last);
    });

    auto& groove = scene.AddChild("Groove").AddComponent<DirtGroove>();
    groove.depth = groove.topWidth = 0;
    // Only the material is given here; the mesh is null.
    MeshRenderer::Add(groove.GetNode(), nullptr,
                      Material::Make("skid", {{"_Color", Color::Hex(0x6b4f2a)}}, Blend::Alpha));
    AddCircler(scene, {10, 0, 0}, Color::Hex(0xdcc48e), [&groove](Vector3 place, int last) {
        return groove.AddSkidMark(place, kUp, 0.8f, last);
    });
}

void BuildCables(Node& scene) {
    AddOutdoors(scene, {0, 4, -11}, {0, 3.5f, 0});
    // The node sits at the pole's top and the tube runs down from it, so Position() is the point
    // to tie a rope to. The shaft stands 1 behind that point: for a top of {-8, 5, 2} the foot is
    // at {-8, 0, 3}.
    const auto addPole = [&scene](Vector3 top) -> Node& {
        return AddProp(scene, top, Tube({{0, -top.y, 1}, {0, 0, 1}, kZero}, 0.1f, 0.3f),
                       Paint(kSteel));
    };
    AddCable(scene, addPole({-8, 5, 2}).Position(), addPole({-1, 6, 2}).Position());

    Node& start = addPole({3, 7, 0});
    // Starts level with the pole's top and 5 to the side, so that it has a swing to make.
    Node& load = AddProp(scene, {8, 7, 0}, Sphere(kZero, 0.4f), Paint(kOrange));
    load.AddComponent<SphereCollider>().SetRadius(0.4f);
    load.AddComponent<Rigidbody>().SetMass(3);
    start.AddComponent<Rigidbody>();
    auto& cable = start.AddComponent<ProceduralCablePhysics>();
    cable.a = start;
    // The cable's end and the rope's target must be the same node, so change them together.
    cable.b = load;
    cable.radius = 0.06f;
    cable.materials = {Paint(Color::Hex(0xd9c9a0))};
    auto& rope = start.AddComponent<RopeScript>();
    rope.target = load;
    rope.proceduralCablePhysics = cable;
    scene.AddChild("Panel").AddComponent<Panel>().controls = [] {
        DebugGui::Label("D cuts the rope, and R strings it again.");
    };
}

void BuildPostEffects(Node& scene) {
    Node& camera = AddOutdoors(scene, {2.5f, 1.6f, -7}, {0, 0.9f, 0});
    auto& effects = camera.AddComponent<IOSPostEffects>();
    // Nine posts, 4 apart in depth, each shifted by 0.6 so that they do not hide one another. The
    // post at 0 is in focus, 7 in front of the camera; one stands nearer and seven farther, so
    // blur can be seen on both sides.
    for (int i = -1; i < 8; ++i) {
        const Vector3 place(-0.6f * i, 0, 4.0f * i);
        Node& post = AddProp(scene, place, Block({-0.3f, 0, -0.3f}, {0.3f, 1.2f, 0.3f}, 0.05f),
                             Paint(kOrange));
        // Centred 1.5 above the post's foot: the post's 1.2 and the ball's radius of 0.3.
        AddProp(post, kUp * 1.5f, Sphere(kZero, 0.3f, 20), Material::Make("unlit"));
        if (i == 0) effects.focusNode = post;
    }

    // This camera draws no objects, since its mask is 0, and clears only the depth, so the picture
    // beneath stays for the final blit. The greater depth puts it after cameras of lower depth.
    Node& screen = scene.AddChild("Screen Camera");
    auto& screenCamera = screen.AddComponent<Camera>();
    screenCamera.depth = 1;
    screenCamera.cullingMask = 0;
    screenCamera.clear = Camera::Clear::DepthOnly;
    screen.AddComponent<IOSPostEffectsFinalBlit>();
    screen.AddComponent<Panel>().controls = [] {
        for (const char* name : {"_BloomCutoff", "_BloomStrength", "_DOFApature"}) {
            // The slider works on the stored global itself, and `name + 1` drops the underscore
            // from the label. Both `at` and `std::get` throw if the value is missing or is no
            // float, so the three must be set before the panel is drawn.
            DebugGui::Slider(name + 1, std::get<float>(Material::globals.at(name)), 0, 2);
        }
    };
}

/// A wall of mottled colour, whose texture UVMod lays out.
Node& AddMottledWall(Node& scene, float x, Color color) {
    // A see-through colour selects alpha blending here. The centre is at 1.5, half the height, so
    // the wall stands on the ground.
    Node& wall = AddProp(scene, {x, 1.5f, 0}, Box({3, 3, 0.3f}),
                         Paint(color, color.a < 1 ? Blend::Alpha : Blend::Opaque));
    // Paint made this material for this wall alone, so the texture does not spread to other props.
    wall.GetComponent<Renderer>()->GetMaterial().Set("_MainTex", NoiseTexture());
    wall.AddComponent<UVMod>().doIt = true;
    return wall;
}

void BuildSurfaces(Node& scene) {
    AddOutdoors(scene, {0, 3, -9}, kUp * 1.5f);
    renderSettings.ambientEquator =
        AmbientLightFromSkyBox::AverageColorFromTexture(*NoiseTexture());

    Node& dust = AddMottledWall(scene, -5, Color::Hex(0xffe6b8, 0.9f));
    dust.AddComponent<PlaneMovingDust>().uvAnimationRate = 0.05f;
    dust.AddComponent<SetRenderQueue>().set = true;

    Node& mud = AddMottledWall(scene, 0, Color::Hex(0xb08050));
    mud.AddComponent<RenderOrder>();
    // Far wider than the wall: it reaches 4 to each side and 2 to the front, so the wader, swaying
    // by 2 at z = -1, stays inside. As a trigger it lets the body through.
    mud.AddComponent<BoxCollider>().SetSize({8, 3, 4}).SetTrigger();
    mud.AddComponent<Mud>();
    Node& wader = AddProp(scene, {0, 1.5f, -1}, Sphere(kZero, 0.3f), Paint(kOrange));
    wader.AddComponent<SphereCollider>().SetRadius(0.3f);
    wader.AddComponent<EachFrame>().act = [&body = wader.AddComponent<Rigidbody>()] {
        const Vector3 wanted(2 * std::sin(1.5f * static_cast<float>(Time::Now())), 1.5f, -1);
        // Steers by velocity, so that the physics moves the body and notices what it touches. A
        // gap of 0.1 gives a speed of 0.8, and setting it anew in each frame also wipes out what
        // gravity has added.
        body.SetVelocity((wanted - body.Position()) * 8.0f);
    };

    auto& trees = scene.AddChild("Trees").AddComponent<TreeShaderSwitcher>();
    // The switcher and the tree must hold the same material, or switching would not show on the
    // tree.
    trees.treeMat = Paint(Color::Hex(0x3f7a34, 0.4f));
    AddProp(scene, {5, 0, 0}, Cone(kZero, kUp * 2.0f, 1.4f, 0.1f).Repeat(3, kUp), trees.treeMat);
    trees.GetNode().AddComponent<Panel>().controls = [&trees] {
        if (DebugGui::Button("Switch the tree")) trees.Toggle();
    };
}

// Both benches get the same camera, count and model, so that their figures can be compared. With
// 0.01 between copies, 500 make a stack about 5 high, and the camera looks at its middle.
template <class Bench>
void BuildBench(Node& scene) {
    AddOutdoors(scene, {0, 4, -8}, kUp * 2.5f);
    auto& bench = scene.AddChild("Bench", kUp * 0.1f).AddComponent<Bench>();
    bench.objectsCount = 500;
    // The mesh and the paint are made once and captured, so the copies share them instead of each
    // building its own.
    bench.objectTemplate = [mesh = Box({3, 0.005f, 1}).ToMesh(), paint = Paint(kOrange)](
                               Node& node) { MeshRenderer::Add(node, mesh, paint); };
    scene.AddChild("Panel").AddComponent<Panel>();
}

const WorkshopScene kScenes[] = {
    {"marks", "A rut, a wake and a groove being drawn", BuildMarks},
    {"cables", "A hanging cable, and a rope of jointed balls", BuildCables},
    {"post-effects", "Bloom and depth of field", BuildPostEffects},
    {"surfaces", "Sliding textures, render queues and see-through trees", BuildSurfaces},
    {"many-nodes", "Five hundred things, each drawn by itself", BuildBench<RotateObjects>},
    {"many-copies", "Five hundred things in one draw", BuildBench<RotateOneObjectDrawOthers>},
};

}  // namespace
}  // namespace quib
