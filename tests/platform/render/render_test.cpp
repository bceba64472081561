#include "platform/render.h"

#include "platform/render/frustum.h"
#include "platform/render/gl/still_picture.h"
#include "platform/screen.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A square metre that faces a camera which looks along Z.
std::shared_ptr<Mesh> Square() {
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vector2 uv : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        data.vertices.push_back({Vector3(uv - 0.5f, 0), -kForward, uv});
    }
    return std::make_shared<Mesh>(data);
}

class Drawn : public RuntimeTest {
protected:
    Drawn() : RuntimeTest({Display::Offscreen, 160, 120, 0.02f, 1}) {}

    static MeshRenderer& AddSquare(Vector3 position, Color color, const char* shader = "unlit") {
        Node& node = Scenes::CreateNode("square");
        node.SetPosition(position);
        return MeshRenderer::Add(node, Square(), Material::Make(shader, {{"_Color", color}}));
    }
    Routine Capture() {
        co_await EndOfFrame();
        picture = Graphics::CaptureScreen();
    }
    Color SeenAt(Vector3 point) {
        camera.StartRoutine(Capture());
        RunFrames();
        const Vector3 pixel = camera.WorldToScreenPoint(point);
        return picture.At(pixel.x, pixel.y);
    }

    Camera& camera = Scenes::CreateNode("camera").AddComponent<Camera>();
    Image picture;
};

TEST_F(Drawn, ThingsAppearWhereTheCameraSaysAndOnlyFromTheirFront) {
    const Vector3 place(2, 1, 5);
    Node& near = AddSquare(place, kRed).GetNode();
    AddSquare(place * 1.2f, kGreen);
    AddSquare({0, 0, -5}, kWhite);
    EXPECT_GT(camera.WorldToScreenPoint(place).x, Screen::width / 2);
    EXPECT_THAT(camera.ScreenPointToRay(camera.WorldToScreenPoint(place)).direction,
                IsNear(Normalize(place), 1e-4f));
    EXPECT_EQ(SeenAt(place), kRed);
    EXPECT_EQ(Graphics::LastFrame().sceneDrawCalls, 2);

    near.SetLocalScale({-1, 1, 1});
    qualitySettings.resolutionHeight = 60;
    EXPECT_EQ(SeenAt(place), kRed);
    near.Rotate({0, 180, 0});
    EXPECT_EQ(SeenAt(place), kGreen);
}

TEST_F(Drawn, TheSunCastsAShadowUnlessShadowsAreOff) {
    Node& sun = Scenes::CreateNode("sun");
    sun.LookAt({1, 0, 1});
    sun.AddComponent<Light>();
    AddSquare({0, 0, 8}, Color::Hex(0x999999), "lit").GetNode().SetLocalScale(Vector3(12));
    AddSquare({0, 0, 6}, kWhite);
    const Vector3 shaded(2, 0, 8), sunny(-2, 0, 8);
    EXPECT_LT(SeenAt(shaded).r, SeenAt(sunny).r - 0.15f);
    qualitySettings.shadowDistance = 0;
    EXPECT_NEAR(SeenAt(shaded).r, SeenAt(sunny).r, 0.02f);
}

// The shadow map is kept while nothing that casts into it moves, and drawn again where something
// does, so that a shadow follows its caster even after the scene has stood still.
TEST_F(Drawn, AShadowFollowsItsCasterAndAStillSceneDrawsNoShadowMap) {
    Node& sun = Scenes::CreateNode("sun");
    sun.LookAt({1, 0, 1});
    sun.AddComponent<Light>();
    AddSquare({0, 0, 8}, Color::Hex(0x999999), "lit").GetNode().SetLocalScale(Vector3(12));
    MeshRenderer& caster = AddSquare({0, 0, 6}, kWhite);
    const Vector3 left(-2, 0, 8), right(2, 0, 8);
    const auto shade = [&](Vector3 point, Vector3 sunny) {
        return SeenAt(sunny).r - SeenAt(point).r;
    };
    EXPECT_GT(shade(right, left), 0.15f);
    // Each square would be drawn twice with the map: once from the sun, once from the camera.
    const int64_t withMap = 2 * 2 * 2;
    RunFrames();
    EXPECT_LT(Graphics::LastFrame().triangles, withMap);

    caster.GetNode().SetPosition({-4, 0, 6});
    EXPECT_GT(shade(left, right), 0.15f);
    EXPECT_LT(shade(right, left), 0.02f);
    caster.GetNode().SetPosition({-4.001f, 0, 6});
    RunFrames();
    EXPECT_LT(Graphics::LastFrame().triangles, withMap) << "a hair's move leaves the map";

    caster.mesh->Edit().indices.clear();
    EXPECT_NEAR(SeenAt(left).r, SeenAt(right).r, 0.02f);
}

// A long thing that stands askew beside the view has bounds in the world that reach into it.
TEST_F(Drawn, AMeshStandingAskewBesideTheViewIsNotDrawnThoughItsBoundsReachIntoIt) {
    MeshRenderer& stick = AddSquare({-9, 0, 8}, kRed);
    stick.GetNode().SetLocalScale({10, 0.2f, 1});
    const auto isDrawnAt = [&](float yaw) {
        stick.GetNode().SetRotation(Euler(0, yaw, 0));
        RunFrames();
        return Graphics::LastFrame().sceneDrawCalls > 0;
    };
    // Turned so, it runs along the left edge of the view, outside it; turned back, into it.
    EXPECT_FALSE(isDrawnAt(45));
    EXPECT_TRUE(Frustum(camera.Projection() * camera.WorldToView()).MaySee(stick.WorldBounds()));
    EXPECT_TRUE(isDrawnAt(-45));
}

TEST_F(Drawn, InstancesBonesLinesAndParticlesAreDrawn) {
    const auto red = Material::Make("unlit", {{"_Color", kRed}});
    Node& node = Scenes::CreateNode("things");
    auto& copies = node.AddComponent<InstancedRenderer>();
    copies.mesh = Square();
    copies.SetInstances({Compose({-3, 2, 6}), Compose({3, 2, 6})});

    auto& skinned = node.AddComponent<SkinnedMeshRenderer>();
    skinned.mesh = Square();
    skinned.mesh->Edit().skin.resize(4);
    Node& bone = node.AddChild("bone");
    skinned.Bind({bone});
    bone.SetPosition({-3, -2, 6});

    auto& line = node.AddComponent<LineRenderer>();
    line.points = {{0, -2, 6}, {3, -2, 6}};
    line.width = 0.4f;
    auto& particles = node.AddChild("puff", {0, 1, 6}).AddComponent<ParticleSystem>();
    particles.startSpeed = 0;
    particles.Emit(1);

    for (const Handle<Renderer>& renderer : node.GetComponentsInChildren<Renderer>())
        renderer->materials = {red};
    for (const Vector3 point :
         {Vector3(-3, 2, 6), {3, 2, 6}, {-3, -2, 6}, {1.5f, -2, 6}, {0, 1, 6}}) {
        EXPECT_EQ(SeenAt(point), kRed) << testing::PrintToString(point);
    }
}

// Hoops that a truck drives through and leaves at the camera give way to the eye: thinned out
// from a third of their reach, and gone close up, so that the view behind shows through them.
TEST_F(Drawn, ASurfaceThatGivesWayToTheEyeThinsOutCloseUpAndIsWholeBeyondItsReach) {
    qualitySettings.antiAliasing = 0;
    for (const char* shader : {"lit", "foliage"}) {
        SCOPED_TRACE(shader);
        Node& wall = AddSquare({0, 0, 30}, kGreen).GetNode();
        wall.SetLocalScale(Vector3(100));
        MeshRenderer& near = AddSquare({0, 0, 0}, kRed, shader);
        near.materials.front()->Set("_FadeNear", 6.0f);
        // How much of the middle of the screen shows the square rather than the wall.
        const auto coverAt = [&](float distance) {
            near.GetNode().SetPosition({0, 0, distance});
            near.GetNode().SetLocalScale(Vector3(distance / 2));
            SeenAt({0, 0, distance});
            int covered = 0, all = 0;
            for (int y = Screen::height / 2 - 8; y < Screen::height / 2 + 8; ++y) {
                for (int x = Screen::width / 2 - 8; x < Screen::width / 2 + 8; ++x, ++all)
                    covered += picture.At(x, y).r > 0.3f;
            }
            return static_cast<float>(covered) / all;
        };
        EXPECT_EQ(coverAt(1.5f), 0);
        EXPECT_GT(coverAt(4), 0.2f);
        EXPECT_LT(coverAt(4), 0.8f);
        EXPECT_EQ(coverAt(9), 1);
        wall.DestroyNow();
        near.GetNode().DestroyNow();
    }
}

/// 32 by 32 squares, in a bowl two metres across.
MeshData Dome() {
    constexpr uint32_t kSide = 33;
    MeshData dome;
    for (uint32_t i = 0; i < kSide * kSide; ++i) {
        const Vector2 at = Vector2(i % kSide, i / kSide) / 16.0f - 1.0f;
        dome.vertices.push_back({{at, SqrLength(at)}});
        if (i % kSide == 0 || i < kSide) continue;
        dome.indices.insert(dome.indices.end(),
                            {i - kSide - 1, i - 1, i, i - kSide - 1, i, i - kSide});
    }
    return dome;
}

TEST_F(Drawn, AFarMeshIsDrawnCoarserAndCopiesOutOfSightNotAtAll) {
    const MeshData dome = Dome();
    qualitySettings.antiAliasing = 0;
    Node& node = Scenes::CreateNode("domes");
    auto& domes = node.AddComponent<InstancedRenderer>();
    domes.mesh = std::make_shared<Mesh>(dome);
    domes.materials = {Material::Make("unlit", {{"_Color", kRed}})};
    domes.SetInstances({Compose(kZero), Compose({500, 0, 0})});
    RunFrames();
    EXPECT_EQ(Graphics::LastFrame().triangles, 2 * 32 * 32);

    node.SetPosition({0, 0, 20});
    EXPECT_EQ(SeenAt({0.6f, 0.6f, 20.7f}), kRed);
    EXPECT_LT(Graphics::LastFrame().triangles, 200);

    // One that changes must show the change, and not a level that was made before it.
    domes.mesh->Edit().indices.resize(3);
    EXPECT_EQ(SeenAt({0, 0, 20}), kBlack);
}

TEST_F(Drawn, EachCopyIsDrawnAsCoarseAsItsOwnDistanceAllows) {
    auto& domes = Scenes::CreateNode("domes").AddComponent<InstancedRenderer>();
    domes.mesh = std::make_shared<Mesh>(Dome());
    domes.materials = {Material::Make("unlit", {{"_Color", kRed}})};
    const auto trianglesOf = [&](std::vector<Matrix4> placements) {
        domes.SetInstances(std::move(placements));
        RunFrames(2);
        return Graphics::LastFrame().triangles;
    };
    const Matrix4 near = Compose({0, 0, 0.5f}), far = Compose({0, 0, 60});
    const int64_t nearOnly = trianglesOf({near}), farOnly = trianglesOf({far});
    EXPECT_LT(farOnly, nearOnly / 4);
    // Drawn at the near copy's level, the far one would add as much again.
    EXPECT_LT(trianglesOf({near, far}), nearOnly + nearOnly / 4);
}

TEST_F(Drawn, AMeshAllowedToBeCoarserIsDrawnWithFewerTrianglesAtTheSameDistance) {
    auto& dome = MeshRenderer::Add(Scenes::CreateNode("dome"), std::make_shared<Mesh>(Dome()),
                                   Material::Make("unlit", {{"_Color", kRed}}));
    dome.GetNode().SetPosition({0, 0, 3});
    const auto trianglesAt = [&](float coarseness) {
        dome.coarseness = coarseness;
        RunFrames(2);
        return Graphics::LastFrame().triangles;
    };
    RunFrames(2);  // Its coarser levels are made once it has been drawn.
    const int64_t usual = trianglesAt(1);
    EXPECT_LT(trianglesAt(4), usual * 3 / 4);
    EXPECT_EQ(trianglesAt(1), usual);
}

TEST_F(Drawn, ASecondCameraFillsATexture) {
    Node& spy = Scenes::CreateNode("spy");
    spy.SetPosition({100, 0, 0});
    auto& spyCamera = spy.AddComponent<Camera>();
    spyCamera.depth = -1;
    spyCamera.target = Texture::MakeTarget(32, 32);
    AddSquare({100, 0.5f, 0.5f}, kGreen);
    AddSquare({0, 0, 2}, kWhite).GetMaterial().Set("_MainTex", spyCamera.target);
    EXPECT_EQ(SeenAt({0, 0.25f, 2}), kGreen);
    EXPECT_EQ(SeenAt({0, -0.25f, 2}), kBlack);
}

// A view that stands still is drawn once and kept; whatever then moves or changes in it shows,
// and what moves with the clock is drawn in every frame.
TEST_F(Drawn, AStillViewIsKeptAndShowsWhateverChangesInIt) {
    qualitySettings.antiAliasing = 0;
    AddSquare({0, 0, 8}, kWhite).GetNode().SetLocalScale(Vector3(20));
    MeshRenderer& square = AddSquare({0, 0, 4}, kRed);
    const auto texture = std::make_shared<Texture>(Image(2, 2, kRed));
    AddSquare({-1.5f, 0, 4}, kWhite).GetMaterial().Set("_MainTex", texture);
    // Behind the red square, which hides it by the depth of the kept picture.
    AddSquare({0, 0, 6}, kWhite, "water").GetNode().SetLocalScale(Vector3(0.5f));
    const auto keptAfter = [&](int frames) {
        RunFrames(frames);
        return Graphics::LastFrame().keptDrawCalls;
    };
    EXPECT_EQ(keptAfter(3), 3);
    EXPECT_EQ(Graphics::LastFrame().sceneDrawCalls, 4);
    EXPECT_EQ(Graphics::LastFrame().triangles, 8);
    EXPECT_EQ(SeenAt({0, 0, 4}), kRed);

    square.GetMaterial().Set("_Color", kGreen);
    EXPECT_EQ(SeenAt({0, 0, 4}), kGreen);
    square.GetNode().SetPosition({1.5f, 0, 4});
    EXPECT_EQ(SeenAt({0.4f, 0, 4}), kWhite);
    EXPECT_EQ(SeenAt({1.5f, 0, 4}), kGreen);
    texture->Edit().pixels.assign(4, Pack(kGreen));
    EXPECT_EQ(SeenAt({-1.5f, 0, 4}), kGreen);
    EXPECT_EQ(keptAfter(StillParts::kGrowFrames + 1), 3) << "all that stands still is kept again";
    camera.GetNode().SetPosition({-0.5f, 0, 0});
    EXPECT_EQ(SeenAt({1.5f, 0, 4}), kGreen);
    EXPECT_EQ(SeenAt({0.4f, 0, 4}), kWhite);
}

TEST_F(Drawn, AntiAliasingBlendsASlantingEdgeAndLeavesFlatColourAlone) {
    AddSquare({0, 0, 2}, kRed).GetNode().Rotate({0, 0, 20});
    const auto blendedPixels = [this] {
        EXPECT_EQ(SeenAt({0, 0, 2}), kRed);
        return std::ranges::count_if(picture.pixels, [](uint32_t pixel) {
            return pixel != Pack(kRed) && pixel != Pack(kBlack);
        });
    };
    EXPECT_GT(blendedPixels(), 100);
    qualitySettings.antiAliasing = 0;
    EXPECT_EQ(blendedPixels(), 0);
}

TEST_F(Drawn, AShaderThatCannotBeUsedIsReportedOnceAndTheRestIsDrawn) {
    AddSquare({0, 0, 3}, kRed, "missing");
    AddSquare({0, 0, 4}, kRed, "common");
    AddSquare({0, 0, 5}, kGreen);
    RunFrames(2);
    EXPECT_EQ(SeenAt({0, 0, 5}), kGreen);
    EXPECT_THAT(TakeLog(LogLevel::Failure), testing::ElementsAre(testing::HasSubstr("\"missing\""),
                                                                 testing::HasSubstr("\"common\"")));
}

}  // namespace
}  // namespace quib
