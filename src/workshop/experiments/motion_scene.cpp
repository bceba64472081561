/*
 * Shows three separate experiments under one window: a crate whose throw is recorded and replayed,
 * a turning fan of rays, and a block that copies another's spin late. The builder makes the bodies
 * and hands them to one component, which drives the demonstration. Its routine throws the crate
 * and waits for the replay, its Update turns the fan, and its window reports on the three and
 * pushes the leading block.
 */
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "platform/debug_gui.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/driving/obstacles.h"
#include "workshop/experiments/angular_velocity_testing.h"
#include "workshop/experiments/replay_system.h"
#include "workshop/experiments/tire_test.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// Sets both the wait after a throw and the length of the recording, so the replay covers one
// throw.
constexpr float kThrowTime = 4;
constexpr Vector3 kThrowPlace{-6, 1, 1};

/// Throws a crate and shows the throw again, over and over, and tumbles the ray fan.
struct Demonstrator : Component {
    Handle<Rigidbody> crate;
    Handle<TireTest> fan;
    Handle<AngularVelocityTesting> lag;

    Routine ThrowAndReplay() {
        ReplaySystem& replay = *crate->GetComponent<ReplaySystem>();
        // One key is recorded in each physics step: with a step of 0.02 s, 4 s need 200 keys.
        replay.maxKeyframesCount = RoundToInt(kThrowTime / Time::fixedStep);
        for (;;) {
            // Comes before the velocities, which a kinematic body would not take up.
            crate->SetKinematic(false);
            // The replay leaves the crate where the throw ended, so it has to be carried back.
            crate->GetNode().SetPosition(kThrowPlace);
            crate->SetVelocity({1.5f, 8, 0});
            crate->SetAngularVelocity({2, 1, -3});
            co_await Seconds(kThrowTime);
            // Keeps the physics from moving the crate while the animation does.
            crate->SetKinematic(true);
            replay.shouldRecord = false;
            // ReplaySystem sets the flag again once the clip has played. The flag must be cleared
            // before this wait, or the wait would end at once.
            co_await Until([&] { return replay.shouldRecord; });
        }
    }

    void Start() override { StartRoutine(ThrowAndReplay()); }
    // Scaled by the frame's time, so the fan turns 40 degrees a second at whatever frame rate.
    void Update() override { fan->GetNode().Rotate(kRight * -40.0f * Time::Delta()); }
    void OnGUI() override {
        DebugGui::Window("Experiments", {-1, 1}, [this] {
            DebugGui::Label(crate->IsKinematic() ? "Crate: the replay" : "Crate: being recorded");
            DebugGui::Label(fmt::format("Ray fan: ray {} is the first to hit",
                                        fan->lastDirectionIndexRadialHit));
            DebugGui::Label(
                fmt::format("The grey block follows the blue one {} steps late", lag->lagFrames));
            if (DebugGui::Button("Push the blue block")) lag->AddTorque();
        });
    }
};

Rigidbody& AddBlock(Node& scene, const char* name, Vector3 place, Color color) {
    Node& node = scene.AddChild(name, place);
    MeshRenderer::Add(node, Box(kOne, 0.06f).Paint(color).ToMesh(), Material::Make("lit"));
    node.AddComponent<BoxCollider>();
    return node.AddComponent<Rigidbody>();
}

void Build(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 400);
    scene.AddChild("Camera", {0, 2.8f, -7.5f}, Euler(5, 0, 0)).AddComponent<Camera>();
    // Its handles are filled in below and used without a test, so they must be set before it
    // starts.
    Demonstrator& show = scene.AddChild("Demonstrator").AddComponent<Demonstrator>();

    show.crate = AddBlock(scene, "Crate", kThrowPlace, Color::Hex(0xd9822b));
    // ReplaySystem plays through the Animation on its own node and does not check that there is
    // one.
    show.crate->GetNode().AddComponent<Animation>();
    show.crate->GetNode().AddComponent<ReplaySystem>();

    show.fan =
        scene.AddChild("Ray fan", {0.5f, 1.6f, -1}, Euler(180, 70, 0)).AddComponent<TireTest>();
    // The section of the tyre, 0.1 thick and 0.5 wide, closed by repeating its first corner and
    // then spun about the x axis.
    const Outline tire = {{1, -0.25f}, {1, 0.25f}, {0.9f, 0.25f}, {0.9f, -0.25f}, {1, -0.25f}};
    MeshRenderer::Add(show.fan->GetNode(),
                      Lathe(tire, Axis::X, 32).Paint(Color::Hex(0x2a2c30)).ToMesh(),
                      Material::Make("lit"));

    show.lag = scene.AddChild("Lag").AddComponent<AngularVelocityTesting>();
    show.lag->localRB = AddBlock(scene, "Local", {3.2f, 2.2f, 1}, Color::Hex(0x3f83d1));
    show.lag->remoteRB = AddBlock(scene, "Remote", {5.4f, 2.2f, 1}, Color::Hex(0x9aa4ae));
    // Without gravity or drag the blocks hang in place and keep their spin, so a difference
    // between them comes from the copying.
    for (const Handle<Rigidbody>& block : {show.lag->localRB, show.lag->remoteRB}) {
        block->useGravity = false;
        block->angularDrag = 0;
        block->SetInertia(Vector3(0.03f));  // So that a single step's push shows.
    }
}

const WorkshopScene kScene("experiments",
                           "A replay, a tyre's ray fan, and a spin copied with a lag", Build);

}  // namespace
}  // namespace quib
