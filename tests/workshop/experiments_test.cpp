/*
 * Runs the workshop's experiments one at a time: replay, voxel terrain, terrain detail, a fan of
 * rays and a lagging body. Most tests build a small scene by hand, set the component's public
 * fields, run a known number of frames and compare the result with a value worked out from that
 * number or from the scene's measures. Frame counts are therefore part of what is expected, and
 * changing one means working out the result again.
 */
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "support/runtime_test.h"
#include "workshop/experiments/angular_velocity_testing.h"
#include "workshop/experiments/replay_system.h"
#include "workshop/experiments/terrain_scale.h"
#include "workshop/experiments/tire_test.h"
#include "workshop/experiments/voxel_terrain.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

using Experiments = RuntimeTest;

TEST_F(Experiments, AReplayBeginsAtTheOldestKeptStepAndThenRecordingGoesOn) {
    Node& node = Scenes::CreateNode("Runner");
    node.AddComponent<Animation>();
    ReplaySystem& replay = node.AddComponent<ReplaySystem>();
    replay.maxKeyframesCount = 50;
    int step = 0;
    // Steps are one metre and five degrees each, so the position names the step. With 50 kept, the
    // oldest after 200 is 150, and 20 frames of replay lead to 170, which is lastStep - 30. The
    // second round adds 60 steps, enough to push out all that the first one left.
    for (const int lastStep : {200, 260}) {
        for (; step < lastStep; ++step) {
            node.SetPose(kRight * static_cast<float>(step), Euler(0, 5 * step, 0));
            RunFrames();
        }
        replay.shouldRecord = false;
        RunFrames(20);
        EXPECT_NEAR(node.Position().x, lastStep - 30, 1.1f) << "the replay after " << lastStep;
        EXPECT_LT(Angle(node.Rotation(), Euler(0, 5 * node.Position().x, 0)), 1);
        // The replay switches recording on again by itself when it runs out, with the node back at
        // the last step recorded, 199 in the first round.
        EXPECT_TRUE(RunUntil([&] { return replay.shouldRecord; }, 1));
        EXPECT_NEAR(node.Position().x, lastStep - 1, 0.01f);
    }
}

TEST_F(Experiments, VoxelLinesCoverEachColumnOnceFromTheBottomToTheHighestGround) {
    Image heights(256, 256);
    for (int x = 0; x < 256; ++x) {
        for (int y = 200; y < 210; ++y) heights.Set(x, y, kWhite);
    }
    Node& viewer = Scenes::CreateNode("Viewer");
    viewer.SetPose({0, 0, 60}, Euler(300, 0, 0));
    viewer.AddComponent<Camera>();
    VoxelTerrain& terrain = viewer.AddComponent<VoxelTerrain>();
    terrain.mapHeightImage = terrain.mapColorImage = std::make_shared<Texture>(heights);
    RunFrames();

    const Mesh& lines = *viewer.GetComponent<MeshRenderer>()->mesh;
    // A wall that stands 40 above the viewer, about 200 away.
    const float top = Screen::height / 2.0f - (300 - 1000 * 40 / 205.0f);
    // In top, 1000 * 40 / 205 is about 195, which leaves 105 from the screen's upper edge; the
    // mesh counts y upwards from the middle of the screen.
    EXPECT_NEAR(lines.GetBounds().max.y, top, 6);
    float area = 0;
    // Each line is a rectangle of four vertices, and those numbered 0 and 2 are opposite corners,
    // so the product of their differences is its area.
    for (int line = 0; line < terrain.linesDrawn; ++line) {
        const Vector3 diagonal =
            lines.Data().vertices[4 * line + 2].position - lines.Data().vertices[4 * line].position;
        area += diagonal.x * diagonal.y;
    }
    // Area over width is the average height covered. It should equal the way from the bottom edge
    // to the highest point: lines drawn over each other would add to it, and gaps would take from
    // it.
    EXPECT_NEAR(area / Screen::width, lines.GetBounds().max.y + Screen::height / 2.0f, 0.5f);
}

TEST_F(Experiments, AGreaterPixelErrorGivesACoarserTerrain) {
    WorkshopScene::Named("terrain-detail").Open();
    RunFrames();
    size_t before = SIZE_MAX;
    for (const float error : {0, 20, 500}) {
        Scenes::Find<TerrainScale>()->newError = error;
        RunFrames();
        const size_t indices = Scenes::Find<Terrain>()->mesh->Data().indices.size();
        // The exchange hands back the previous count and stores the new one for the next round.
        // Starting from SIZE_MAX lets the first count pass.
        EXPECT_LT(indices, std::exchange(before, indices));
    }
}

TEST_F(Experiments, TheRayFanStopsAtTheFirstRayThatHits) {
    Node& ceiling = Scenes::CreateNode("Ceiling");
    ceiling.SetPosition(kUp * 5.0f);
    ceiling.AddComponent<BoxCollider>();
    const TireTest& fan = Scenes::CreateNode("Fan").AddComponent<TireTest>();
    RunFrames();
    EXPECT_EQ(fan.lastDirectionIndexRadialHit, 4);
    EXPECT_EQ(fan.swapIndex, 1);
}

TEST_F(Experiments, TheRemoteBodySpinsUpAfterTheLag) {
    auto& lag = Scenes::CreateNode("Lag").AddComponent<AngularVelocityTesting>();
    lag.localRB = Scenes::CreateNode("Local").AddComponent<Rigidbody>();
    lag.remoteRB = Scenes::CreateNode("Remote").AddComponent<Rigidbody>();
    lag.localRB->SetAngularVelocity(kUp * 3.0f);
    // After ten frames the remote body must still be exactly at rest, and a single further frame
    // sets it spinning, so this pins the lag to the frame.
    RunFrames(10);
    EXPECT_EQ(lag.remoteRB->AngularVelocity(), kZero);
    RunFrames();
    EXPECT_THAT(lag.remoteRB->AngularVelocity(), IsNear(kUp * 3.0f, 0.1f));
}

}  // namespace
}  // namespace quib
