/*
 * Drives a truck over scenes built under the ground node and checks the outcome: mesh areas for
 * skid marks, sounding clips for audio, vertex positions for dents. AreaOf measures a mark mesh
 * and Playing looks up a sounding clip. Short sounds are polled through HoldUntil, which lets them
 * begin at any step before the time limit. The mix test works on recorded output instead, so its
 * fixture turns mixing on.
 */
#include "bots/listening.h"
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
        // The y of the cross product is twice the triangle's footprint on the ground, positive
        // when it winds upwards. Corners (0,0,0), (0,0,1), (1,0,0) give y = 1 and so add 0.5.
        // Clamping at zero keeps downward faces from cancelling upward ones.
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        area += std::max(Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.0f) / 2;
    }
    return area;
}

TEST_F(VehicleEffectsTest, SkidMarksJoinUpAndTheOldestGiveWay) {
    auto& marks = ground.AddComponent<Skidmarks>([](Skidmarks& ring) { ring.MAX_MARKS = 8; });
    // Held by reference, so the later calls of AreaOf see the marks as they stand by then.
    const MeshData& mesh = ground.GetComponent<MeshRenderer>()->mesh->Data();
    int last = -1;
    // Thirteen marks 1.1 m apart, each handed the index of the one before so that they join into
    // one strip. The ring holds eight, and each keeps the piece that joins it to its predecessor,
    // hence eight pieces of 1.1 m.
    for (float z = 0; z <= 6; z += 0.5f) last = marks.AddSkidMark({0, 0, z * 2.2f}, kUp, 3, last);
    EXPECT_NEAR(AreaOf(mesh), 8 * 1.1f * marks.MARK_WIDTH, 0.01f);

    // The last mark lies at z = 13.2. One only 0.3 m further on is not laid, and the old index
    // comes back, so the strip can go on from it.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 13.5f}, kUp, 1, last), last);
    // A negative strength breaks the strip: -1 comes back, which as a predecessor means none.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 20}, kUp, -1, last), -1);
    // With no predecessor this mark has no piece of its own, yet it takes the oldest mark's slot,
    // so the area falls from eight pieces to seven.
    marks.AddSkidMark({50, 0, 0}, kUp, 1, -1);
    EXPECT_NEAR(AreaOf(mesh), 7 * 1.1f * marks.MARK_WIDTH, 0.01f);
}

/// The truck's source that plays this clip now, if any.
Handle<AudioSource> Playing(const TestDriver& driver, const std::string& clip) {
    for (const auto& source : driver.node.GetComponentsInChildren<AudioSource>()) {
        // The clip is matched by comparing handles, which relies on a repeated load of one path
        // giving an equal handle. The first match wins, and an empty handle, false as a bool,
        // means that the clip is silent.
        if (source->IsSounding() && source->clip == Resources::Load<AudioClip>("Sounds/" + clip))
            return source;
    }
    return {};
}

TEST_F(VehicleEffectsTest, DrivingIsHeardAndSeen) {
    AddPlain(ground, 1000);
    Node& marks = ground.AddChild("Marks");
    marks.AddComponent<Skidmarks>();
    TestDriver driver(*application);
    // The test keeps the same material that the lamps use, so it can read the brightness from
    // outside: 0.5 at rest, 1.5 while braking.
    const auto lamps = Material::Make("lit", {{"_Intensity", 0.5f}});
    driver.node.AddComponent<BrakeLights>([&](BrakeLights& lights) { lights.brakeLights = lamps; });
    const auto playing = [&](const std::string& clip) { return Playing(driver, clip); };

    // Locked, so that no wheel breaks loose as it drives off.
    Drivetrain::diffLocker = Drivetrain::DiffLocker::Both;
    driver.Hold({}, 2);
    const float idlePitch = playing("EngineIdle")->pitch;
    EXPECT_FALSE(playing("Gravel"));

    driver.Hold({.throttle = 1}, 2.3f);
    EXPECT_FALSE(playing("EngineIdle"));
    EXPECT_GT(playing("EngineThrottle")->pitch, 1.5f * idlePitch);
    EXPECT_TRUE(playing("Gravel"));
    // The shift sound is brief, so it is polled at each step rather than looked for after a fixed
    // time.
    EXPECT_TRUE(driver.HoldUntil({.throttle = 1}, [&] { return bool(playing("Shift")); }, 2));
    // This zero is the baseline for the area after braking below. It holds only because the locked
    // differentials keep the wheels from spinning during the launch.
    EXPECT_EQ(AreaOf(marks.GetComponent<MeshRenderer>()->mesh->Data()), 0);

    driver.Hold({.throttle = 1}, 3);
    driver.Hold({.brake = 1, .handbrake = true}, 0.8f);
    EXPECT_TRUE(playing("Skid"));
    EXPECT_EQ(lamps->Get<float>("_Intensity"), 1.5f);
    EXPECT_GT(AreaOf(marks.GetComponent<MeshRenderer>()->mesh->Data()), 1);

    // Placed from where the truck stands now, 40 m along world forward, so it is hit only if the
    // truck still heads roughly that way.
    AddBlock(driver.Position() + kForward * 40.0f, {40, 6, 2});
    EXPECT_TRUE(driver.HoldUntil({.throttle = 1}, [&] { return bool(playing("CrashHigh")); }, 6));
    EXPECT_EQ(lamps->Get<float>("_Intensity"), 0.5f);
}

/// At the rev limiter with the clutch held open by the handbrake, and a moment after lifting off:
/// the engine falls quieter, but its note stays where it was.
TEST_F(VehicleEffectsTest, TheEngineIsLouderUnderLoadAndKeepsItsNoteWhenItLifts) {
    AddPlain(ground, 1000);
    TestDriver driver(*application);
    // How loud the engine's loops sound together, and the note of the louder one, Hz.
    const auto listen = [&] {
        float level = 0, loudest = 0, note = 0;
        for (const char* clip : {"EngineIdle", "EngineThrottle"}) {
            const Handle<AudioSource> source = Playing(driver, clip);
            if (!source) continue;
            std::vector<float> samples;
            // Takes the first 8820 samples, so each engine clip must be at least that long.
            // Dividing by 32768 maps 16-bit values into -1 to 1.
            for (const int16_t sample : std::span(source->clip->samples).first(8820))
                samples.push_back(sample / 32768.0f);
            // Turns decibels back into amplitude, so that the two loops can be added and scaled by
            // volume: -20 dB becomes 0.1.
            const float heard = source->volume * std::pow(10.0f, LoudnessDb(samples) / 20);
            level += heard;
            // The exchange stores the new maximum and returns the old one, so the test is true
            // only for a clip louder than those before it. With 0.2 and then 0.1, the first
            // compares 0 < 0.2 and sets the note; the second compares 0.2 < 0.1 and leaves it.
            if (std::exchange(loudest, std::max(loudest, heard)) < heard)
                note = source->pitch * FundamentalHz(samples, 25, 400);
        }
        return std::pair(level, note);
    };
    driver.Hold({.throttle = 1, .handbrake = true}, 1.5f);
    const auto [loaded, loadedNote] = listen();
    driver.Hold({.handbrake = true}, 0.1f);
    const auto [coasting, coastingNote] = listen();
    EXPECT_GT(loaded / coasting, 1.4f);  // 3 dB
    EXPECT_NEAR(coastingNote / loadedNote, 1, 0.05f);
}

/// Lanes side by side: dry ground, a mud pit and a pool of water.
TEST_F(VehicleEffectsTest, WheelsSloshInMudAndWaterAndNowhereElse) {
    AddPlain(ground, 1000);
    const std::pair<const char*, std::function<void(Vector3)>> lanes[] = {
        {"dry", [](Vector3) {}},
        {"mud", [&](Vector3 middle) { AddMudPit(ground, middle, {12, 40}, 0.4f); }},
        {"water",
         [&](Vector3 middle) {
             // Centred 0.25 m up and 0.5 m tall, the box reaches from the ground to half a metre.
             // As a trigger it lets the truck drive in instead of stopping it.
             AddBlock(middle + kUp * 0.25f, {12, 0.5f, 40}, Layer::ClearWater)
                 .GetComponent<BoxCollider>()
                 ->SetTrigger();
         }},
    };
    float x = 0;
    for (const auto& [name, lay] : lanes) {
        SCOPED_TRACE(name);
        // Moves x on before using it, so the lanes lie at 50, 100 and 150 and the truck of one
        // lane stays clear of the others.
        lay({x += 50, 0, 40});
        TestDriver driver(*application, {x, 0, 0});
        // The pits run from z = 20 to 60, so past 30 the truck is well inside before the listening
        // starts.
        driver.HoldUntil({.throttle = 0.5f}, [&] { return driver.Position().z > 30; }, 20);
        const bool isHeard =
            driver.HoldUntil({.throttle = 0.5f}, [&] { return bool(Playing(driver, "Slosh")); }, 2);
        EXPECT_EQ(isHeard, std::string_view(name) != "dry");
    }
}

class VehicleMixTest : public DrivingTest {
protected:
    // A fixed frame time of 0.02 s keeps the recorded run independent of the host's speed.
    VehicleMixTest()
        : DrivingTest({.display = Display::None, .fixedFrameTime = 0.02f, .mixesSound = true}) {}
};

/// Flat out over gravel, changing up, and into a wall: everything the truck can sound at once, as
/// the chase camera hears it.
TEST_F(VehicleMixTest, ABusyMomentNeitherClipsNorClicks) {
    AddPlain(ground, 1000);
    TestDriver driver(*application);
    driver.node.AddChild("Ears", {0, 3, -8}).AddComponent<AudioListener>();
    AddBlock({0, 3, 60}, {40, 6, 2});
    // Made before the drive, so that the launch and the gear changes are recorded as well as the
    // crash.
    AudioRecording recording;
    EXPECT_TRUE(
        driver.HoldUntil({.throttle = 1}, [&] { return bool(Playing(driver, "CrashHigh")); }, 12));
    // One more second takes in the rest of the crash sound.
    driver.Hold({.throttle = 1}, 1);
    const Hearing heard = Hear(recording.Take());
    EXPECT_GT(heard.loudestDb, -20);
    EXPECT_LT(heard.peak, 0.95f);  // Short of the mixer's limiter.
    EXPECT_EQ(heard.clippedShare, 0);
    EXPECT_LT(heard.clickRiseDb, 10);
}

TEST_F(VehicleEffectsTest, AShockAbsorberSpansItsEndsHoweverItsModelLies) {
    using enum UpDirection;
    Node& base = ground.AddChild("Base", {1, 2, 3});
    Node& top = ground.AddChild("Top", {2, 4, 1});
    // Each pair gives a lie and the local point, one unit from the origin, where the far end of
    // such a model sits. The two targets differ by (1, 2, -2), which is 3 long, so the point
    // reaches the top only if the shock is stretched as well as turned.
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
    AddBlock({0, 1, 45}, {10, 2, 2});
    TestDriver driver(*application);
    MeshData nose;
    // Nine vertices in a row at z = 2.2, with no triangles: only their positions are measured.
    for (float x = -1; x <= 1; x += 0.25f) nose.vertices.push_back({{x, 0.5f, 2.2f}});
    const auto shared = std::make_shared<Mesh>(nose);
    MeshRenderer& panel =
        MeshRenderer::Add(driver.node.AddChild("Nose"), shared, Material::Make("lit"));
    // The collider's mesh is dented too, in a copy of its own.
    std::vector<Vector3> corners;
    for (const float x : {-0.2f, 0.2f})
        for (const float y : {0.3f, 0.7f})
            for (const float z : {1.9f, 2.45f}) corners.push_back({x, y, z});
    const auto hull = std::make_shared<CollisionMesh>(corners, std::span<const uint32_t>(),
                                                      CollisionMesh::Form::Hull);
    MeshCollider& bumper = driver.node.AddChild("Bumper").AddComponent<MeshCollider>();
    bumper.SetMesh(hull);
    driver.node.AddComponent<CarDamage>().meshCollider = bumper;
    // The deepest vertex sets the bound: one pushed back from 2.2 to 2.12 gives a depth of 0.08.
    const auto depthOf = [](const Mesh& mesh) { return 2.2f - mesh.GetBounds().min.z; };
    // A copy of the points as built, taken before the crash, to compare the dented hull with.
    const std::vector<Vector3> made(hull->Points().begin(), hull->Points().end());
    const auto bumperDepth = [&] {
        // The hull may order its points anew.
        float deepest = 0;
        for (const Vector3 point : bumper.GetMesh()->Points()) {
            // Starts at 1, which caps the distance that one point can report.
            float nearest = 1;
            for (const Vector3 rest : made) nearest = std::min(nearest, Distance(point, rest));
            deepest = std::max(deepest, nearest);
        }
        return deepest;
    };

    EXPECT_TRUE(driver.DriveUntil(1, [&] { return depthOf(*panel.mesh) > 0.05f; }, 6));
    // The panel has dented while the mesh it was made from has not, so another truck sharing that
    // mesh would keep its shape.
    EXPECT_EQ(depthOf(*shared), 0);
    EXPECT_GT(bumperDepth(), 0.01f);
    // Standing still for four seconds gives both meshes time to return to within 3 mm.
    driver.Hold({.handbrake = true}, 4);
    EXPECT_LT(depthOf(*panel.mesh), 0.003f);
    EXPECT_LT(bumperDepth(), 0.003f);
}

}  // namespace
}  // namespace quib
