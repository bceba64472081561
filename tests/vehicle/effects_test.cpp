#include "platform/audio.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "vehicle/driving_test.h"
#include "vehicle/effects/car_damage.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/parts/accessories.h"
#include "vehicle/parts/linkage.h"

namespace quib {
namespace {

using VehicleEffectsTest = DrivingTest;

/// The area of ground that the marks cover, counting only triangles that face up.
float AreaOf(const MeshData& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        area += std::max(Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.0f) / 2;
    }
    return area;
}

TEST_F(VehicleEffectsTest, SkidMarksJoinUpAndTheOldestGiveWay) {
    auto& marks = ground.AddComponent<Skidmarks>([](Skidmarks& ring) { ring.MAX_MARKS = 8; });
    const MeshData& mesh = ground.GetComponent<MeshRenderer>()->mesh->Data();
    int last = -1;
    for (float z = 0; z <= 6; z += 0.5f) last = marks.AddSkidMark({0, 0, z * 2.2f}, kUp, 3, last);
    EXPECT_NEAR(AreaOf(mesh), 8 * 1.1f * marks.MARK_WIDTH, 0.01f);

    EXPECT_EQ(marks.AddSkidMark({0, 0, 13.5f}, kUp, 1, last), last);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 20}, kUp, -1, last), -1);
    marks.AddSkidMark({50, 0, 0}, kUp, 1, -1);
    EXPECT_NEAR(AreaOf(mesh), 7 * 1.1f * marks.MARK_WIDTH, 0.01f);
}

TEST_F(VehicleEffectsTest, DrivingIsHeardAndSeen) {
    AddPlain(ground, 1000);
    Node& marks = ground.AddChild("Marks");
    marks.AddComponent<Skidmarks>();
    TestDriver driver(*application);
    const auto lamps = Material::Make("lit", {{"_Intensity", 0.5f}});
    driver.node.AddComponent<BrakeLights>([&](BrakeLights& lights) { lights.brakeLights = lamps; });
    const auto playing = [&](const std::string& name) -> Handle<AudioSource> {
        for (const auto& source : driver.node.GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying() &&
                source->clip == Resources::Load<AudioClip>("Sounds/" + name)) {
                return source;
            }
        }
        return {};
    };

    driver.Hold({}, 2);
    const float idlePitch = playing("EngineIdle")->pitch;
    EXPECT_FALSE(playing("Gravel"));

    driver.Hold({.throttle = 1}, 2.3f);
    EXPECT_FALSE(playing("EngineIdle"));
    EXPECT_GT(playing("EngineThrottle")->pitch, 1.5f * idlePitch);
    EXPECT_TRUE(playing("Gravel"));
    EXPECT_TRUE(driver.HoldUntil({.throttle = 1}, [&] { return bool(playing("Shift")); }, 2));
    EXPECT_EQ(AreaOf(marks.GetComponent<MeshRenderer>()->mesh->Data()), 0);

    driver.Hold({.throttle = 1}, 3);
    driver.Hold({.brake = 1, .handbrake = true}, 0.8f);
    EXPECT_TRUE(playing("Skid"));
    EXPECT_EQ(lamps->Get<float>("_Intensity"), 1.5f);
    EXPECT_GT(AreaOf(marks.GetComponent<MeshRenderer>()->mesh->Data()), 1);

    AddBlock(driver.Position() + kForward * 40.0f, {40, 6, 2});
    EXPECT_TRUE(driver.HoldUntil({.throttle = 1}, [&] { return bool(playing("CrashHigh")); }, 6));
    EXPECT_EQ(lamps->Get<float>("_Intensity"), 0.5f);
}

TEST_F(VehicleEffectsTest, AShockAbsorberSpansItsEndsHoweverItsModelLies) {
    using enum UpDirection;
    Node& base = ground.AddChild("Base", {1, 2, 3});
    Node& top = ground.AddChild("Top", {2, 4, 1});
    for (const auto& [lie, tip] : {std::pair{Y, -kRight},
                                   {Yneg, kRight},
                                   {Z, kForward},
                                   {Zneg, kForward},
                                   {X, kUp},
                                   {Xneg, -kUp}}) {
        auto& shock = ground.AddChild("Shock").AddComponent<LinkageAdvanced>();
        shock.carNode = ground;
        shock.baseTarget = base;
        shock.topTarget = top;
        shock.upDirection = lie;
        shock.shouldScale = true;
        RunFrames();
        EXPECT_THAT(shock.GetNode().TransformPoint(tip), IsNear(top.Position(), 1e-3f));
    }
}

TEST_F(VehicleEffectsTest, ACrashDentsOnlyThisTruckAndSpringsBack) {
    AddPlain(ground, 400);
    AddBlock({0, 1, 25}, {10, 2, 2});
    TestDriver driver(*application);
    MeshData nose;
    for (float x = -1; x <= 1; x += 0.25f) nose.vertices.push_back({{x, 0.5f, 2.2f}});
    const auto shared = std::make_shared<Mesh>(nose);
    MeshRenderer& panel =
        MeshRenderer::Add(driver.node.AddChild("Nose"), shared, Material::Make("lit"));
    driver.node.AddComponent<CarDamage>();
    const auto depthOf = [](const Mesh& mesh) { return 2.2f - mesh.GetBounds().min.z; };

    EXPECT_TRUE(driver.DriveUntil(1, [&] { return depthOf(*panel.mesh) > 0.05f; }, 5));
    EXPECT_EQ(depthOf(*shared), 0);
    driver.Hold({.handbrake = true}, 4);
    EXPECT_LT(depthOf(*panel.mesh), 0.003f);
}

}  // namespace
}  // namespace quib
