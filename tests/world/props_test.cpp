/*
 * Tests props in the workshop's scrapyard scene and liquids and cells in small scenes built by
 * hand. The scrapyard fixture opens its scene and runs a few frames before a test begins; one
 * variant does the same with an offscreen display. The volume fixture supplies a trigger box and a
 * ball without gravity, to which a test adds what it needs. Results are read from meshes,
 * positions, velocities and ray casts after simulated time has passed, so the durations are part
 * of each test.
 */
#include "world/props/props.h"

#include "content/content.h"
#include "content/modeling/primitives.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "support/runtime_test.h"
#include "workshop/workshop_scene.h"
#include "workshop/world/screen_settings.h"
#include "world/cells/cell_baker.h"
#include "world/levels/level_manager.h"
#include "world/levels/unload_assets_manager.h"
#include "world/liquids/fluids.h"
#include "world/props/deform.h"

namespace quib {
namespace {

class Scrapyard : public RuntimeTest {
protected:
    // Takes the options as a parameter so that a derived fixture can open the same scene with
    // another display.
    explicit Scrapyard(const ApplicationOptions& options = DefaultOptions())
        : RuntimeTest(options) {
        RegisterContent();
        WorkshopScene::Named("scrapyard").Open();
        RunFrames(3);
    }

    /// How far a sheet has grown thicker than it was built, m.
    static float DentIn(const Node& sheet) {
        // The flat faces lie at z = -0.15 and 0.15 in the mesh's own space. A point pushed to z =
        // 0.2 gives 0.05, and starting from 0 keeps an untouched sheet from giving a negative
        // depth.
        float deepest = 0;
        for (const Vector3 point : sheet.GetComponent<MeshRenderer>()->mesh->Data().Positions())
            deepest = std::max(deepest, std::abs(point.z) - 0.15f);
        return deepest;
    }
};

TEST_F(Scrapyard, OnlyTheDoorThatIsHitDentsAndOnlyTheCushionSpringsBack) {
    const Node& gate = Scenes::Find<DeformChildren>()->GetNode();
    const Node& cushion = Scenes::Find<Deform>()->GetNode();
    // The dent must be seen first, while it is there. Otherwise the check eight seconds later
    // would also pass for a cushion that was never hit.
    ASSERT_TRUE(RunUntil([&] { return DentIn(cushion) > 0.05f; }, 1));
    RunSeconds(8);
    EXPECT_LT(DentIn(cushion), 0.002f);
    EXPECT_LT(DentIn(gate.Child(0)), 1e-4f);
    EXPECT_GT(DentIn(gate.Child(1)), 0.05f);
}

TEST_F(Scrapyard, TheSkittleStandsUpWhenItIsSwitchedOnAgain) {
    Node& skittle = Scenes::Find<PhysicsHeads>()->GetNode();
    const Vector3 home = skittle.Position();
    RunSeconds(2);
    // An up vector with y below 0.9 leans more than about 25 degrees, so the skittle has really
    // been knocked over.
    EXPECT_LT(skittle.Up().y, 0.9f);
    // No frame runs between the two calls, so switching off and on must itself be enough to bring
    // back the pose.
    skittle.SetActive(false);
    skittle.SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(skittle.Position(), IsNear(home, 0.05f));
    EXPECT_GT(skittle.Up().y, 0.99f);
}

TEST_F(Scrapyard, ATallScreenGetsTheUsualSizeForItsShape) {
    ScreenSettings& picker = *Scenes::Find<ScreenSettings>();
    // Each row is the screen's width and height and the expected number of lines; 0 means that the
    // setting is left alone.
    for (const auto [width, height, lines] : {std::array{1280, 720, 0},
                                              {1920, 1080, 720},
                                              {1920, 1200, 800},
                                              {2160, 1440, 700},
                                              {2048, 1536, 768},
                                              {2400, 1080, 720}}) {
        // Cleared for each row, so that a value left by the row before cannot pass for a new one.
        qualitySettings.resolutionHeight = 0;
        Screen::width = width;
        Screen::height = height;
        picker.StartRoutine(picker.SetScreenStuff());
        RunSeconds(1.1f);
        EXPECT_EQ(qualitySettings.resolutionHeight, lines) << width << " x " << height;
    }
}

// Draws into a small offscreen image, because the test below needs meshes that have been sent to
// the device.
class DrawnScrapyard : public Scrapyard {
protected:
    DrawnScrapyard() : Scrapyard({Display::Offscreen, 160, 90, 0.02f, 1}) {}
};

TEST_F(DrawnScrapyard, MeshesThatAreAlreadyOnTheDeviceAreFreedOnRequest) {
    UnloadMeshesFromMemory& crates = *Scenes::Find<UnloadMeshesFromMemory>();
    // The last child carries the merged mesh. The reference is to the mesh object, which remains;
    // just the vertex data it holds is dropped.
    const Mesh& merged = *crates.GetNode().Children().back()->GetComponent<MeshRenderer>()->mesh;
    RunFrames(2);
    // Having been drawn is not enough to free the data: it must still be here until doIt is set.
    EXPECT_FALSE(merged.Data().vertices.empty());
    crates.doIt = true;
    RunFrames(2);
    EXPECT_TRUE(merged.Data().vertices.empty());
}

class Volumes : public RuntimeTest {
protected:
    // The box is 20 m on a side around the origin, which puts the liquid's surface at y = 10. As a
    // trigger it lets bodies enter.
    static Node& AddVolume() {
        Node& volume = Scenes::CreateNode("Volume");
        volume.SetLayer(Layer::ClearWater);
        volume.AddComponent<BoxCollider>().SetSize(Vector3(20)).SetTrigger();
        return volume;
    }
    static Rigidbody& AddWeightlessBall() {
        Node& ball = Scenes::CreateNode("Ball");
        ball.SetLayer(Layer::Ball);
        ball.AddComponent<SphereCollider>();
        auto& body = ball.AddComponent<Rigidbody>();
        body.useGravity = false;
        // A body that barely moves must not be put to rest, since the tests look for slow changes
        // of speed.
        body.sleepSpeed = 0;
        return body;
    }
};

TEST_F(Volumes, ABodyFloatsUntilItsLastColliderHasLeftTheWater) {
    AddVolume().AddComponent<Buoyancy>();
    Rigidbody& body = AddWeightlessBall();
    auto& second = body.GetNode().AddComponent<BoxCollider>();
    RunFrames(5);
    // Lifts one of the two colliders 50 m up, out of the volume, while the sphere stays inside. If
    // the first exit ended the floating, the speed would stop growing.
    second.SetCenter(50.0f * kUp);
    RunFrames(5);
    const float rising = body.Velocity().y;
    RunSeconds(1);
    EXPECT_GT(body.Velocity().y, rising + 0.005f);
}

TEST_F(Volumes, ABodyFloatsAsDeepAsItWeighsAndDriftsWithTheCurrent) {
    // Both densities use the same place, so the crate and the volume are destroyed at the end of
    // each pass. With half of the crate under the liquid, for example, its top would be expected
    // at 10.5.
    for (const float density : {1000.0f, 1600.0f}) {
        SCOPED_TRACE(density);
        Node& volume = AddVolume();
        auto& liquid = volume.AddComponent<Buoyancy>();
        liquid.density = density;
        liquid.current = [](Vector2) { return Vector3(0.5f, 0, 0); };
        Node& box = Scenes::CreateNode("Crate");
        box.SetPosition({0, 9, 0});
        box.SetLayer(Layer::Ball);
        box.AddComponent<BoxCollider>();
        auto& crate = box.AddComponent<Rigidbody>();
        crate.SetMass(300);
        crate.sleepSpeed = 0;
        RunSeconds(15);
        // Its top lies above the surface at y = 10 by the share of it that the liquid does not
        // need to bear its weight.
        const float under = liquid.bodyDensity / density;
        EXPECT_NEAR(crate.Position().y + 0.5f, 10 + (1 - under), 0.03f);
        EXPECT_NEAR(crate.Velocity().x, 0.5f, 0.02f);
        box.DestroyNow();
        volume.DestroyNow();
    }
}

TEST_F(Volumes, ACellIsSolidFromWhenItIsEnteredUntilItHasBeenLeft) {
    Scenes::CreateNode("Levels").AddComponent<LevelManager>().SetEnabled(false);
    // The cells lie at the same spot and differ in their tag, so one ray can tell whether the
    // current one is solid.
    const auto addCell = [](const char* tag) -> CellBaker& {
        Node& node = Scenes::CreateNode("Cell");
        node.tag = tag;
        auto& cell = node.AddComponent<CellBaker>();
        cell.highLODs = {MeshRenderer::Add(node, Box(Vector3(1)).ToMesh(), nullptr)};
        return cell;
    };
    // Enters the cell, then runs the adding and the removing step. Removing comes last and must
    // spare the cell just entered; the ray falls from y = 5 to -5 through the unit box at the
    // origin.
    const auto isSolidAfterEntering = [this](CellBaker& cell) {
        cell.SwitchCells();
        CellBaker::AddMeshCollider();
        CellBaker::RemoveMeshCollider();
        RunFrames();
        return Physics::Raycast(5.0f * kUp, -kUp, 10).has_value();
    };
    CellBaker &rock = addCell("GridObjectHigh"), &grass = addCell("");
    EXPECT_TRUE(isSolidAfterEntering(rock));
    // Entering the same cell again must not cost it its collider.
    EXPECT_TRUE(isSolidAfterEntering(rock));
    // The rock has now been left and must lose its collider, while the grass with its other tag
    // gets none, so the ray meets nothing.
    EXPECT_FALSE(isSolidAfterEntering(grass));
}

}  // namespace
}  // namespace quib
