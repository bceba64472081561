/*
 * Puts trucks on pits, slopes, mud and rocks and checks where they end up. Gear range,
 * differential lock and drive are static settings of the drivetrain, so the tests that depend on
 * them set them after making the driver. Most tests let the truck settle under the handbrake or
 * without input before they measure. The network test skips the driving and passes the
 * controller's inputs through byte streams directly.
 */
#include "platform/input.h"
#include "platform/net/network_view.h"
#include "platform/random.h"
#include "vehicle/driving_test.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/liquids/liquid_force_manager.h"

namespace quib {
namespace {

using OffroadTest = DrivingTest;
using Drive = Drivetrain::Transmissions;

TEST_F(OffroadTest, WithTwoDiagonalWheelsInTheAirOnlyALockFreesIt) {
    // A front lock on a rear-driven truck is the telling case: the locked axle gets no drive, so
    // it stays stuck. With all wheels driven, locking either axle is enough.
    const struct {
        Drive drive;
        Lock lock;
        bool getsFree;
    } cases[] = {
        {Drive::AWD, Lock::None, false},  {Drive::RWD, Lock::None, false},
        {Drive::RWD, Lock::Front, false}, {Drive::AWD, Lock::Both, true},
        {Drive::AWD, Lock::Front, true},  {Drive::AWD, Lock::Rear, true},
    };
    for (const auto& [drive, lock, getsFree] : cases) {
        SCOPED_TRACE(
            fmt::format("drive {}, lock {}", fmt::underlying(drive), fmt::underlying(lock)));
        Node& pits = ground.AddChild("Pits");
        TestDriver driver(*application);
        // The holes are placed from the new truck's own wheels, front right and rear left, so they
        // fit wherever it was put.
        AddCrossAxlePits(pits, driver.axles.frontAxle.rightWheel->GetNode().Position(),
                         driver.axles.rearAxle.leftWheel->GetNode().Position(),
                         driver.axles.rearAxle.leftWheel->radius);
        // The truck must sink onto its two supported wheels first; the asserts then confirm that
        // the other two really hang before any result counts.
        driver.Hold({.handbrake = true}, 2);
        ASSERT_FALSE(driver.axles.frontAxle.rightWheel->onGroundDown);
        ASSERT_FALSE(driver.axles.rearAxle.leftWheel->onGroundDown);
        const Vector3 start = driver.Position();
        Drivetrain::transmission = drive;
        Drivetrain::diffLocker = lock;
        driver.Hold({.throttle = 1}, 10);
        EXPECT_EQ(Distance(driver.Position(), start) > 3, getsFree)
            << Distance(driver.Position(), start);
        // Removed at once, or the next case's truck would start over these pits as well as its
        // own.
        pits.DestroyNow();
    }
}

TEST_F(OffroadTest, LowRangeClimbsWhatHighRangeCannot) {
    constexpr float kSlope = 34;
    AddPlain(ground, 400, kSlope);
    for (const Range range : {Range::High, Range::Low}) {
        // Pitched nose up by the slope's angle, so that the wheels meet the ground together.
        TestDriver driver(*application, kZero, Euler(-kSlope, 0, 0));
        Drivetrain::gearRange = range;
        // Both axles are locked in either range, which leaves the gearing as the only difference
        // between the runs.
        Drivetrain::diffLocker = Lock::Both;
        driver.Hold({.handbrake = true}, 1);
        // Rising 20 m on a 34 degree slope means about 36 m of driving, within 15 s.
        EXPECT_EQ(driver.DriveUntil(
                      1, [&] { return driver.Position().y > 20; }, 15),
                  range == Range::Low);
    }
}

TEST_F(OffroadTest, ParkedOnASlopeItStaysUntilItIsLetGo) {
    Node& slope = AddPlain(ground, 400, 25, 10);
    TestDriver driver(*application, kZero, Euler(-25, 0, 10));
    // The springs settle for a second before the parking spot is noted, so that their movement
    // does not count as creeping.
    driver.Hold({.handbrake = true}, 1);
    const Vector3 parked = driver.Position();
    driver.Hold({.handbrake = true}, 30);
    EXPECT_THAT(driver.Position(), IsNear(parked, 0.3f));

    driver.Hold({}, 1);
    // Speed is signed along the truck, and it faces uphill, so rolling back reads as negative.
    EXPECT_LT(driver.Kmh(), -5);

    driver.Hold({.handbrake = true}, 10);
    // The body must be asleep here, because what follows checks that losing its ground wakes it.
    ASSERT_TRUE(driver.body.IsSleeping());
    slope.DestroyNow();
    driver.Hold({.handbrake = true}, 1);
    // A second of free fall gives about -9.8 m/s; less than -8 means that the fall began almost at
    // once.
    EXPECT_LT(driver.body.Velocity().y, -8);
}

TEST_F(OffroadTest, TheFlipRightsItOnceAndHoldsItStill) {
    AddPlain(ground, 200);
    TestDriver driver(*application);
    // Rolled by 180 degrees, so it lands on its roof; the heading of 70 must survive the flip.
    driver.node.SetPose({5, 2, 5}, Euler(0, 70, 180));
    driver.Hold({}, 3);
    ASSERT_LT(driver.node.Up().y, 0);
    // The key is down for one frame and then released, so that a second call counts as a new
    // press.
    const auto pressFlip = [&] {
        Input::Feed(ControlEvent{InputDevice::Keyboard, "backspace", 1});
        RunFrames();
        Input::Feed(ControlEvent{InputDevice::Keyboard, "backspace", 0});
    };

    pressFlip();
    RunSeconds(0.2f);
    const Vector3 held = driver.Position();
    // Pressed again while the truck is still held: the position must stay exactly the same, so the
    // second press neither lifts it again nor drops it.
    pressFlip();
    RunSeconds(0.9f);
    EXPECT_EQ(driver.Position(), held);

    RunSeconds(4);
    EXPECT_LT(Angle(driver.node.Rotation(), Euler(0, 70, 0)), 5);
    EXPECT_TRUE(std::ranges::all_of(driver.axles.allWheels, &Wheel::onGroundDown));
}

TEST_F(OffroadTest, GoingHomePutsItAboveTheWorldsStartAndHoldsItThere) {
    AddPlain(ground, 200);
    TestDriver driver(*application);
    const LevelManager::StartingPoint start{{30, 0, -20}, {0, 135, 0}};
    // Written before going home, which reads the starting point of the level.
    TruckAndLevelManager::Instance()->levels.at(0).startingPoint = start;
    driver.Hold({}, 1);

    driver.controller.GoHome();
    RunFrames(2);
    const Vector3 placed = start.pos + kUp * 2.0f;
    EXPECT_THAT(driver.Position(), IsNear(placed, 1e-3f));
    EXPECT_LT(Angle(driver.node.Rotation(), Euler(start.rot)), 0.01f);
    // The truck must still hang here and be falling 0.1 s later, which pins the hold to between
    // 1.2 and 1.3 s, besides the two frames above.
    RunSeconds(1.2f);
    EXPECT_THAT(driver.Position(), IsNear(placed, 1e-3f)) << "held";
    RunSeconds(0.1f);
    EXPECT_FALSE(driver.body.IsKinematic());
    EXPECT_LT(driver.Position().y, placed.y) << "let go";
}

// The owner sends its raw steering, throttle and brake, in that order, and a copy takes them so.
TEST_F(OffroadTest, TheDriversInputsTravelAsThreeFloatsInOrder) {
    TestDriver driver(*application);
    CarController& controller = driver.controller;
    controller.steerInput = -0.5f, controller.throttleInput = 0.25f, controller.brakeInput = 0.75f;
    ByteWriter writer;
    NetStream out(writer);
    controller.OnNetSerializeView(out);
    ByteReader sent(writer.bytes);
    for (const float value : {-0.5f, 0.25f, 0.75f}) EXPECT_EQ(sent.Read<float>(), value);
    // Twelve bytes and no more: an extra field would shift whatever is read after it.
    EXPECT_EQ(writer.bytes.size(), 3 * sizeof(float));

    // These bytes are written by hand rather than by the controller, so the same mistake in
    // sending and receiving cannot hide itself.
    ByteWriter received;
    for (const float value : {0.3f, 1.0f, 0.0f}) received.Write(value);
    ByteReader reader(received.bytes);
    NetStream in(reader, 0);
    controller.OnNetSerializeView(in);
    EXPECT_EQ(controller.steerInput, 0.3f);
    EXPECT_EQ(controller.throttleInput, 1);
    EXPECT_EQ(controller.brakeInput, 0);
}

TEST_F(OffroadTest, ThickMudSlowsIt) {
    AddPlain(ground, 400);
    // Centred at z = 50 and 80 long, the pit runs from 10 to 90, so at 70 the truck is still in it
    // when its speed is read.
    AddMudPit(ground, {0, 0, 50}, {30, 80}, 0.4f);
    auto& liquids = ground.AddComponent<LiquidForceManager>();
    std::vector<float> speeds;
    for (const float drag : {0.0f, 300000.0f}) {
        // The run without drag is the measure for the second, which must come out at less than
        // half its speed.
        liquids.currentLiquidForce.constantForce = drag;
        TestDriver driver(*application);
        // Open differentials would let a wheel spin and dig itself in.
        Drivetrain::diffLocker = Lock::Both;
        ASSERT_TRUE(driver.DriveUntil(1, [&] { return driver.Position().z > 70; }, 30));
        EXPECT_TRUE(driver.drivetrain.InMud());
        EXPECT_NEAR(driver.axles.frontAxle.leftWheel->mudDepth, 0.4f, 0.05f);
        speeds.push_back(driver.Kmh());
    }
    EXPECT_LT(speeds[1], 0.5f * speeds[0]);
}

TEST_F(OffroadTest, TenMinutesOfRandomDrivingOverRocksBreakNothing) {
    constexpr float kEdge = 60;
    AddPlain(ground, 1000);
    AddRockGarden(ground, kZero, Vector2(2 * kEdge), 1);
    TestDriver driver(*application, kUp);
    // A fixed seed makes the same choices on each run, so a failure can be repeated.
    Random random(7);
    float metres = 0;
    // Besides judging the state, this adds up the distance as speed times step, so it must be
    // called once for each step. A truck counts as broken when a value is no longer finite, when
    // it is flung up faster than 12 m/s, or when it has sunk below the ground.
    const auto isBroken = [&] {
        const Vector3 velocity = driver.body.Velocity();
        metres += Length(velocity) * Time::fixedStep;
        return !IsFinite(velocity) || !std::isfinite(driver.drivetrain.rpm) || velocity.y > 12 ||
               driver.Position().y < -0.3f;
    };
    while (Time::Now() < 600) {
        Drivetrain::gearRange = random.Chance(0.2f) ? Range::Low : Range::High;
        Drivetrain::diffLocker = static_cast<Lock>(random.RangeInt(0, 4));
        Drivetrain::transmission = random.Chance(0.2f) ? Drive::RWD : Drive::AWD;
        const bool isBraking = random.Chance(0.2f);
        // Throttle, brake, steering and handbrake, in that order. The braces fix the order of
        // evaluation from left to right, which keeps the sequence of random draws the same.
        const TestDriver::Controls controls{isBraking ? 0 : random.Range(0.5f, 1),
                                            isBraking ? 1.0f : 0, random.Range(-0.7f, 0.7f),
                                            random.Chance(0.05f)};
        ASSERT_FALSE(driver.HoldUntil(controls, isBroken, random.Range(0.5f, 4)))
            << "after " << Time::Now() << " s";
        // Keeps it among the rocks, which reach 60 m from the centre along each axis.
        if (Length(driver.Position()) > kEdge) driver.controller.GoHome();
        // An upward part below 0.3 means a lean of more than about 72 degrees.
        if (driver.node.Up().y < 0.3f) driver.controller.Flip();
    }
    // Without this, a truck that sat stuck for ten minutes would pass.
    EXPECT_GT(metres, 1500);
}

}  // namespace
/// Parked across a slope that a pickup stands on, every truck keeps its uphill wheels down: its
/// centre of mass is no higher above the ground than a pickup's.
TEST_F(OffroadTest, ParkedAcrossASteepSlopeEveryTruckKeepsItsUphillWheels) {
    constexpr float kRoll = 38;
    AddPlain(ground, 400, 0, kRoll);
    for (const char* truck : {"ZEre", "Vesp", "Tarn", "Brakka", "Mulo", "Ostra"}) {
        TestDriver driver(*application, kZero, Euler(0, 0, kRoll), truck);
        driver.Hold({.handbrake = true}, 4);
        for (const Axle* axle : {&driver.axles.frontAxle, &driver.axles.rearAxle}) {
            EXPECT_TRUE(axle->leftWheel->onGroundDown && axle->rightWheel->onGroundDown) << truck;
        }
        // Allows ten degrees beyond the slope itself: the cosine of 48 degrees is about 0.67.
        EXPECT_GT(driver.node.Up().y, std::cos((kRoll + 10) * kDegToRad)) << truck;
    }
}

}  // namespace quib
