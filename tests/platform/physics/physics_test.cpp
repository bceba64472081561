/*
 * Builds small scenes of crates, grounds, joints and triggers, steps them, and compares the
 * outcome with values that can be worked out by hand. AddGround and AddCrate supply most of the
 * bodies, while Listener records callbacks as text in the order they come. Casts are asked
 * directly, with no step needed before them, whereas the tests of motion run frames or seconds
 * first. Tests that depend on the frame time or on a fresh world restart the runtime.
 */
#include "platform/physics.h"

#include "platform/random.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using testing::ElementsAre;

/// A 200 m square of 2 m cells at height 0.
Node& AddGround(Vector3 position = kZero, Quaternion rotation = kIdentity) {
    std::vector<Vector3> points;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < 101 * 101; ++i) {
        const uint32_t column = i % 101, row = i / 101;
        points.emplace_back(column * 2.0f - 100, 0, row * 2.0f - 100);
        // The last column and row start no cell, which leaves 100 by 100 cells of two triangles.
        // Cell 0 gives 0, 101, 102 and 0, 102, 1, wound so that both face up and share the
        // diagonal from 0 to 102.
        if (column < 100 && row < 100)
            indices.insert(indices.end(), {i, i + 101, i + 102, i, i + 102, i + 1});
    }
    Node& ground = Scenes::CreateNode("ground");
    ground.SetPose(position, rotation);
    ground.AddComponent<MeshCollider>().SetMesh(std::make_shared<CollisionMesh>(points, indices));
    return ground;
}

// The position is the crate's centre, so one of height 1 rests on ground at 0 with its y at 0.5.
Rigidbody& AddCrate(Vector3 position, Vector3 size = kOne) {
    Node& node = Scenes::CreateNode("crate");
    node.SetPosition(position);
    node.AddComponent<BoxCollider>().SetSize(size);
    return node.AddComponent<Rigidbody>();
}

struct Listener : Component {
    std::vector<std::string> heard;

    // The name is that of the collider's own node, so a collider on a child is told apart from the
    // body it belongs to.
    void OnTriggerEnter(Collider& other) override { heard.push_back("in " + other.GetNode().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("out " + other.GetNode().name); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back(collision.ours.GetNode().name + " hit " + collision.other.GetNode().name);
    }
};

using PhysicsTest = RuntimeTest;

TEST_F(PhysicsTest, ASpringSagsByWeightOverStiffness) {
    // The sag is mass times gravity over spring times massScale: 1000 * 9.81 / 75,000 = 0.1308,
    // and a scale of 2 halves it. The softest spring would sag by 1.962, so the limit of 0.3 holds
    // it.
    const struct {
        float mass, spring, massScale, sag;
    } cases[] = {
        {1000, 75'000, 1, 0.1308f},
        {50, 200'000, 1, 0.00245f},
        {1000, 75'000, 2, 0.0654f},
        {1000, 5'000, 1, 0.3f},  // On its stop.
    };
    for (const auto& test : cases) {
        Rigidbody& body = AddCrate(kZero);
        body.SetMass(test.mass);
        // Keeps the body from falling asleep while it is still creeping towards its rest.
        body.sleepSpeed = 0;
        auto& joint = body.GetNode().AddComponent<ConfigurableJoint>();
        joint.linear[1] = JointAxis::Limited(-0.3f, 0.3f);
        joint.linearLimitSpring = {test.spring, 9000};
        joint.massScale = test.massScale;
        RunSeconds(5);
        EXPECT_THAT(body.Position(), IsNear(Vector3(0, -test.sag, 0), test.sag * 0.01f))
            << test.spring;
        // The next crate is made at the same place, so this one has to be gone at once.
        body.GetNode().DestroyNow();
    }
}

TEST_F(PhysicsTest, AJointRestsWhereItsNodeWasActivatedAndBreaksUnderLoad) {
    Rigidbody& frame = AddCrate(kZero);
    frame.SetKinematic(true);
    Node& part = frame.GetNode().AddChild("part", [&](Node& node) {
        node.AddComponent<Rigidbody>().SetMass(10);
        node.AddComponent<ConfigurableJoint>().connectedBody = frame;
    });
    // The joint was first made with the part at the frame's origin. Activating the node again must
    // take the new offset of -2 as its rest, or the joint would pull the part back up.
    part.SetActive(false);
    part.SetLocalPosition({0, -2, 0});
    part.SetActive(true);
    frame.GetNode().SetPosition({50, 0, 0});
    const Handle<ConfigurableJoint> joint = part.GetComponent<ConfigurableJoint>();
    // The part weighs 10 * 9.81 = 98.1 N, so a limit of 110 holds it and the later 90 does not.
    joint->breakForce = 110;
    RunSeconds(1);
    EXPECT_THAT(part.Position(), IsNear(Vector3(50, -2, 0), 1e-3f));

    joint->breakForce = 90;
    RunSeconds(0.5f);
    // A joint that breaks is destroyed, which its handle shows. Half a second of free fall is then
    // about 1.2 m, well past the half metre asked for.
    EXPECT_FALSE(joint);
    EXPECT_LT(part.Position().y, -2.5f);
}

TEST_F(PhysicsTest, CastsAreExactOnSlopesAndSeamsFarFromTheOrigin) {
    const Node& slope = AddGround({900, 40, -900}, Euler(-30, 20, 0));
    for (float along = 0; along < 6; along += 0.125f) {
        for (const float radius : {0.0f, 0.2f}) {
            // The points follow the diagonal that the two triangles of a cell share, and meet a
            // corner every 2 m. The cast starts 1 m straight above the slope, and a sphere touches
            // it when its centre is radius / cos 30 above: for 0.2 it travels about 0.769.
            const Vector3 origin = slope.TransformPoint({along, 0, along}) + kUp;
            const std::optional<RaycastHit> hit = Physics::SphereCast(origin, radius, -kUp, 2);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 1 - radius / std::cos(30 * kDegToRad), 2e-4f);
            EXPECT_LT(Angle(hit->normal, slope.Up()), 0.2f);
        }
    }
    // The ground is one-sided: a ray from below passes through it.
    EXPECT_FALSE(Physics::Raycast(slope.Position() - kUp, kUp, 50));
    // The sphere already overlaps the ground where it starts, which counts as a hit at distance 0.
    EXPECT_EQ(Physics::SphereCast(slope.Position() + kUp * 0.1f, 0.2f, -kUp, 1).value().distance,
              0);
}

TEST_F(PhysicsTest, ACastFindsEdgesAndTheNearestColliderOfItsLayers) {
    Node& box = AddCrate(kZero, Vector3(2)).GetNode();
    // The centre passes 0.3 beside the box's edge, so a radius of 0.5 touches it from 0.4 above:
    // the centre stops at y 1.4, after 3.6. The normal is (0.3, 0.4) / 0.5.
    const RaycastHit edge = Physics::SphereCast({1.3f, 5, 0}, 0.5f, -kUp, 100).value();
    EXPECT_NEAR(edge.distance, 3.6f, 1e-4f);
    EXPECT_THAT(edge.normal, IsNear(Vector3(0.6f, 0.8f, 0), 1e-4f));

    Node& ball = box.AddChild("ball", {0, 3, 0});
    ball.SetLayer(Layer::Ball);
    ball.AddComponent<SphereCollider>();
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, -kUp, kInfinity).value().distance, 1.5f, 1e-5f);
    // With the ball masked out, the ray goes on to the top of the box at y 1, a distance of 4
    // instead of 1.5.
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, -kUp, 9, ~MaskOf(Layer::Ball)).value().distance, 4,
                1e-5f);
    // The ball is a child and moves along. No step runs in between, so casts must see the new
    // places at once.
    box.SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, -kUp, 9));
}

TEST_F(PhysicsTest, FastBodiesNeitherFallThroughTheGroundNorTripOverItsEdges) {
    AddGround();
    std::vector<Handle<Rigidbody>> drops;
    for (int i = 0; i < 20; ++i) {
        // The crates are 0.3 thick and the fastest falls at 87 m/s, covering its own thickness in
        // about 3.4 ms. They lie 4.3 apart and are 2 wide, so they keep clear of each other.
        drops.emplace_back(AddCrate({i * 4.3f - 40, 3 + i * 0.07f, -50}, {2, 0.3f, 2}));
        drops.back()->SetVelocity({0, -30.0f - i * 3, 0});
    }
    Rigidbody& sledge = AddCrate({0.3f, 0.25f, 0}, {2, 0.5f, 4});
    sledge.SetVelocity({0, 0, 15});
    for (int step = 0; step < 100; ++step) {
        RunFrames();
        // The sledge starts flat on the ground and slides over the seams between cells. Catching
        // on one would throw it upwards.
        ASSERT_LT(sledge.Velocity().y, 0.3f);
    }
    for (const Handle<Rigidbody>& drop : drops) EXPECT_GT(drop->Position().y, 0);
}

TEST_F(PhysicsTest, AHeightGridIsTheSameGroundForCastsAndForBodies) {
    auto grid = std::make_shared<HeightGrid>(HeightGrid{21, 2, std::vector<float>(21 * 21, 7)});
    // Raises the middle sample, which lies at the origin, by 0.4 above its neighbours 2 m away.
    grid->heights[10 * 21 + 10] = 7.4f;
    Scenes::CreateNode("ground").AddComponent<MeshCollider>().SetMesh(
        std::make_shared<CollisionMesh>(grid));
    // The point is halfway along the diagonal from the peak at 7.4 to a corner at 7, hence 7.2.
    // The level ray below meets that height halfway up the other side, at x -1, after 89 m.
    EXPECT_NEAR(Physics::Raycast({1, 9, 1}, -kUp, 9).value().point.y, 7.2f, 1e-4f);
    EXPECT_NEAR(Physics::Raycast({-90, 7.2f, 0}, kRight, 500).value().distance, 89, 1e-3f);

    Rigidbody& onRidge = AddCrate({1, 7.5f, 1}, Vector3(0.2f));
    // Free to move only up and down, the small crate cannot slide or tip off the slope.
    onRidge.SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::RotationX |
                           Freeze::RotationY | Freeze::RotationZ);
    Rigidbody& sledge = AddCrate({10.3f, 7.25f, -17}, {2, 0.5f, 4});
    sledge.SetVelocity({0, 0, 15});
    for (int step = 0; step < 100; ++step) {
        RunFrames();
        ASSERT_LT(sledge.Velocity().y, 0.3f);
    }
    // The highest ground under the crate is at its corner nearest the peak, (0.9, 0.9): 7.4 - 0.2
    // * 0.9 = 7.22. Half its height of 0.2 is added.
    EXPECT_NEAR(onRidge.Position().y, 7.32f, 0.02f);
}

TEST_F(PhysicsTest, EachColliderOfABodyKeepsItsLayerAndItsNameInCallbacks) {
    // Each of the two layers touches only the other. The feeler therefore sinks through the
    // ground, ending at y -0.5 under the resting crate, and the crate's own box passes the gate
    // unnoticed.
    Physics::SetTouches(Layer::FrontGateCollider, MaskOf(Layer::Gate));
    Physics::SetTouches(Layer::Gate, MaskOf(Layer::FrontGateCollider));
    AddGround();
    Node& gate = Scenes::CreateNode("gate");
    gate.SetPosition({0, 2, 0});
    gate.SetLayer(Layer::Gate);
    gate.AddComponent<BoxCollider>().SetTrigger();
    const auto& gateListener = gate.AddComponent<Listener>();

    Node& crate = AddCrate({0, 5.5f, 0}).GetNode();
    Node& feeler = crate.AddChild("feeler", {0, -1, 0});
    feeler.SetLayer(Layer::FrontGateCollider);
    feeler.AddComponent<SphereCollider>().SetRadius(0.2f);
    const auto& crateListener = crate.AddComponent<Listener>();
    RunSeconds(3);

    EXPECT_THAT(gateListener.heard, ElementsAre("in feeler", "out feeler"));
    // The feeler leaves the gate while the crate is still well above the ground, which fixes the
    // order. Only the first three entries are compared, as further hits may follow.
    EXPECT_THAT(std::span(crateListener.heard).first(3),
                ElementsAre("in gate", "out gate", "crate hit ground"));
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
}

/// Places its node where it already is, each step, from the world's side: what a part does that
/// follows others. The local pose that comes back differs in its last bits.
struct Replacer : Component {
    void FixedUpdate() override { GetNode().SetPose(GetNode().Position(), GetNode().Rotation()); }
};

TEST_F(PhysicsTest, ABodyWhosePartsArePlacedWhereTheyAreFallsAsleep) {
    AddGround();
    Rigidbody& crate = AddCrate({0, 0.5f, 0}, {2, 1, 2});
    // The odd angles make the round trip through world space inexact. If such a change in the last
    // bits counted as a move, it would wake the body at each step.
    crate.GetNode().SetRotation(Euler(3, 37, 1));
    Node& part = crate.GetNode().AddChild("part", Vector3(0.7f, 0.2f, -0.4f), Euler(11, 23, 5));
    part.AddComponent<SphereCollider>().SetRadius(0.3f);
    part.AddComponent<Replacer>();
    RunSeconds(6);
    EXPECT_TRUE(crate.IsSleeping());
}

TEST_F(PhysicsTest, BodiesAreShownSmoothlyBetweenSteps) {
    // The options are read at the restart. At 14.4 m/s a frame of 1/144 s covers 0.1 m, and the
    // node must show just that in each frame, even where no step falls into it.
    options.fixedFrameTime = 1 / 144.0f;
    Restart();
    Rigidbody& body = AddCrate(kZero);
    body.useGravity = false;
    body.SetVelocity({14.4f, 0, 0});
    RunFrames(10);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.GetNode().Position().x;
        RunFrames();
        ASSERT_NEAR(body.GetNode().Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, TwoEqualRunsEndInTheSameState) {
    const auto run = [this] {
        // The restart must also bring the shared random numbers back to their start, or the two
        // runs would place their crates differently.
        Restart();
        AddGround(kZero, Euler(5, 0, 3));
        constexpr int kCrates = 12;
        std::vector<Handle<Rigidbody>> crates;
        crates.reserve(kCrates);
        for (int i = 0; i < kCrates; ++i) {
            crates.emplace_back(
                AddCrate(Random::Shared().InsideUnitSphere() + kUp * (2 + 1.5f * i)));
        }
        RunSeconds(4);
        std::vector<Vector3> places;
        places.reserve(crates.size());
        for (const Handle<Rigidbody>& crate : crates) places.push_back(crate->Position());
        return places;
    };
    // The positions are compared exactly, with no tolerance, so even a different order of summing
    // floats would show.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace quib
