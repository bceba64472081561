/*
 * Checks handling on a wide plain: settling, shifting, braking, steering and the engine. Each
 * truck is brought to a known state first, by driving to a speed or by setting its gear or clutch
 * directly, and is then held on fixed controls for a fixed time. Conditions passed to DriveUntil
 * and HoldUntil are also used to watch a run as it goes, for instance to note gears. Where a
 * helper or an option is tested, the same run is made without it for comparison.
 */
#include "persistence/save_keys.h"
#include "platform/input.h"
#include "vehicle/chassis/arcader.h"
#include "vehicle/driving_test.h"

namespace quib {
namespace {

using testing::ElementsAre;

class RoadTest : public DrivingTest {
protected:
    RoadTest() { AddPlain(ground, 2000); }
};

TEST_F(RoadTest, SettlesFromADropOnEveryKindOfSuspension) {
    for (const char* suspensions : {"0,0,0,0,0,0", "1,1,3,3,2,2", "2,2,0,0,0,0"}) {
        SCOPED_TRACE(suspensions);
        // Saved before the truck is made, so that it is there to be read when the truck is built.
        keys::kSuspension.Save("ZEre", suspensions);
        TestDriver driver(*application, kUp * 2.0f);
        driver.Hold({}, 3);

        EXPECT_LT(Length(driver.body.Velocity()), 0.02f);
        EXPECT_LT(Angle(driver.node.Up(), kUp), 0.5f);
        // 2600 × 9.81 / 4 is about 6377 N for each wheel, and 3% of that allows some 191 N either
        // way.
        constexpr float kQuarterWeight = 2600 * 9.81f / 4;
        for (const Handle<Wheel>& wheel : driver.axles.allWheels) {
            EXPECT_NEAR(wheel->normalForce, kQuarterWeight, 0.03f * kQuarterWeight);
        }
    }
}

// Off a ledge at speed with the throttle let go: once down, the tyres roll with the ground rather
// than being flung past its speed by the blow of the landing.
TEST_F(RoadTest, LandingOffALedgeTheWheelsTakeUpTheGroundsSpeed) {
    constexpr float kHeight = 1.5f, kLength = 400, kKmh = 90;
    // Centred at half its height and half its length, the block has its top at 1.5 m and runs from
    // z = 0 to 400, so the truck at z = 20 starts on it.
    AddBlock({0, kHeight / 2, kLength / 2}, {30, kHeight, kLength});
    for (const char* truck : {"ZEre", "Vesp"}) {
        SCOPED_TRACE(truck);
        TestDriver driver(*application, {0, kHeight, 20}, kIdentity, truck);
        const auto isAnyDown = [&] {
            return std::ranges::any_of(driver.axles.allWheels, &Wheel::onGroundDown);
        };
        driver.Hold({}, 1);
        // Ends when no wheel touches, that is, once the truck has left the far edge.
        ASSERT_TRUE(driver.DriveTowards({0, kLength}, kKmh, [&] { return !isAnyDown(); }, 60));
        ASSERT_GT(driver.Kmh(), kKmh - 5);
        // The first wheel to touch counts as the landing; the 0.3 s after it is all the time the
        // tyres have to match the ground.
        ASSERT_TRUE(driver.HoldUntil({}, isAnyDown, 3));
        driver.Hold({}, 0.3f);
        const float speed = Length(driver.body.Velocity());
        for (const Handle<Wheel>& wheel : driver.axles.allWheels) {
            // Tyre surface speed over truck speed: 1 is pure rolling, and 15% is allowed either
            // way.
            EXPECT_NEAR(wheel->angularVelocity * wheel->rollingRadius / speed, 1, 0.15f);
        }
    }
}

TEST_F(RoadTest, TracksStraightUpThroughTheGearsThenStopsAndBacksUp) {
    TestDriver driver(*application);
    std::vector<int> gears;
    // Called at each step as part of the condition. Gears are counted from neutral, so 1 is first
    // and -1 is reverse. Neutral and repeats are dropped, so 1, 1, 0, 2, 2 is noted as 1, 2.
    const auto noteGear = [&] {
        const int gear = driver.drivetrain.gear - driver.drivetrain.neutral;
        if (gear != 0 && (gears.empty() || gears.back() != gear)) gears.push_back(gear);
        return driver.Kmh();
    };
    ASSERT_TRUE(driver.HoldUntil({.throttle = 1}, [&] { return noteGear() > 100; }, 14));
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 4));
    // Within its lane over some 200 m, though with open differentials the front wheels, lightened
    // as the weight goes back, break loose at the start and pull it a little aside.
    EXPECT_LT(std::abs(driver.Position().x), 4);

    gears.clear();
    // The same pedal first slows the truck down through the gears and then, once it has stopped,
    // drives it backwards.
    ASSERT_TRUE(driver.HoldUntil({.brake = 1}, [&] { return noteGear() < -30; }, 7));
    EXPECT_THAT(gears, ElementsAre(4, 3, 2, 1, -1));
    // While backing up, the pedal works as the throttle, so the brake itself must be off.
    EXPECT_FALSE(driver.controller.brakeKey);
    EXPECT_TRUE(driver.HoldUntil(
        {.throttle = 1}, [&] { return driver.Kmh() > 30; }, 6))
        << driver.Kmh() << " km/h in gear " << driver.drivetrain.gear - driver.drivetrain.neutral;
}

TEST_F(RoadTest, ATapOnTheBrakeDuringAShiftDoesNotKillTheThrottle) {
    TestDriver driver(*application);
    // Second gear is set directly and a shift to first is started, so the tap falls in the middle
    // of the change without any driving beforehand.
    driver.drivetrain.gear = driver.drivetrain.first + 1;
    driver.drivetrain.Shift(driver.drivetrain.first);
    driver.Hold({.brake = 1}, 0.05f);
    driver.Hold({}, 1);
    EXPECT_TRUE(driver.HoldUntil({.throttle = 1}, [&] { return driver.Kmh() > 20; }, 3));
}

TEST_F(RoadTest, TheHandbrakeStopsItWheneverInALaunchItIsPulled) {
    // Steps through the first second of a launch, each time with a new truck, so that the
    // handbrake comes on at different stages of taking up the drive.
    for (float delay = 0.1f; delay < 1; delay += 0.1f) {
        TestDriver driver(*application);
        driver.Hold({}, 2);
        driver.Hold({.throttle = 1}, delay);
        driver.Hold({.handbrake = true}, 3);
        EXPECT_LT(std::abs(driver.Kmh()), 0.5f) << delay;
    }
}

TEST_F(RoadTest, AHeldClutchLetsTheEngineRevAndTheTruckStand) {
    TestDriver driver(*application);
    driver.controller.isClutchHeldByGame = true;
    driver.Hold({.throttle = 1}, 2);
    // With the clutch open, full throttle takes the engine to its limit while nothing reaches the
    // wheels.
    EXPECT_NEAR(driver.drivetrain.rpm, driver.drivetrain.maxRPM, 50);
    EXPECT_LT(std::abs(driver.Kmh()), 0.5f);

    // Let go at full revs, the wheels spin up on the dirt before they bite.
    driver.controller.isClutchHeldByGame = false;
    driver.Hold({.throttle = 1}, 2);
    EXPECT_GT(driver.Kmh(), 20);
}

TEST_F(RoadTest, AManualGearboxWaitsForTheDriver) {
    TestDriver driver(*application);
    driver.drivetrain.automatic = false;
    // Moves the stick for one frame, which asks for one gear, then waits half a second for the
    // change to finish.
    const auto flick = [&](float direction) {
        Input::SetOnScreenControl("<Gamepad>/rightStick/y", direction);
        RunFrames();
        Input::SetOnScreenControl("<Gamepad>/rightStick/y", 0);
        RunSeconds(0.5f);
    };
    // One step down from neutral is reverse, so the throttle drives it backwards.
    flick(-1);
    driver.Hold({.throttle = 1}, 2);
    EXPECT_LT(driver.Kmh(), -20);
    // In automatic the brake would go on to pick a gear; here it only brings the truck to a stand.
    driver.Hold({.brake = 1}, 3);
    EXPECT_NEAR(driver.Kmh(), 0, 0.5f);

    // Two steps up from reverse: the first reaches neutral and the second first gear.
    flick(1);
    flick(1);
    driver.Hold({.throttle = 1}, 8);
    // Eight seconds at full throttle have not changed the gear.
    EXPECT_EQ(driver.drivetrain.gear, driver.drivetrain.first);
    const float topOfFirst = driver.Kmh();
    flick(1);
    // No new controls are given: the gain in speed relies on the throttle of the last hold still
    // being open.
    RunSeconds(3);
    EXPECT_GT(driver.Kmh(), topOfFirst + 10);
}

// At full lock both front wheels aim at one centre, so that neither scrubs and full throttle
// pushes the truck round a tight circle at more than half a g.
TEST_F(RoadTest, AtFullLockNeitherFrontWheelScrubs) {
    AddPlain(ground, 400);
    TestDriver driver(*application);
    driver.Hold({.throttle = 1, .steer = 1}, 12);
    // A steer of 1 turns right, which puts the left wheel on the outside.
    const Wheel& outside = *driver.axles.frontAxle.leftWheel;
    const Wheel& inside = *driver.axles.frontAxle.rightWheel;
    EXPECT_LT(std::abs(outside.slipAngle - inside.slipAngle), 4);
    // Sideways acceleration in a circle is turn rate times speed: 0.7 rad/s at 8 m/s is 5.6 m/s²,
    // or 0.57 g.
    const float lateralG = driver.body.AngularVelocity().y * Length(driver.body.Velocity()) / 9.81f;
    EXPECT_GT(lateralG, 0.5f);
}

// What a keyboard does: nothing but full lock.
TEST_F(RoadTest, FullLockFromSideToSideNeitherSpinsNorRollsIt) {
    for (const float kmh : {35, 70, 110}) {
        SCOPED_TRACE(kmh);
        TestDriver driver(*application);
        ASSERT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > kmh; }, 20));
        // Lost means travelling more than 30 degrees away from its heading, or leaning more than
        // 10 degrees.
        const auto isLost = [&] {
            return Angle(driver.body.Velocity(), driver.node.Forward()) > 30 ||
                   Angle(driver.node.Up(), kUp) > 10;
        };
        EXPECT_FALSE(driver.HoldUntil({.throttle = 1, .steer = 1}, isLost, 2));
        // It turns, and past the front tyres' limit it runs wide and scrubs speed.
        EXPECT_GT(driver.node.Forward().x, 0.3f);
        // At 110 km/h it may scrub down to 71.5 and still pass.
        EXPECT_GT(driver.Kmh(), 0.65f * kmh);
        EXPECT_FALSE(driver.HoldUntil({.throttle = 1, .steer = -1}, isLost, 2));
        // The last swing is made with the throttle closed, so lifting off in mid-turn is covered
        // too.
        EXPECT_FALSE(driver.HoldUntil({.steer = 1}, isLost, 2));
    }
}

TEST_F(RoadTest, TheBrakeStaysABrakeWhenTheTruckStopsDuringAGearChange) {
    TestDriver driver(*application);
    driver.Hold({}, 1);
    // Sets up a change from second to first that is still under way when the brake comes on.
    driver.drivetrain.gear = driver.drivetrain.first + 1;
    driver.drivetrain.Shift(driver.drivetrain.first);
    driver.Hold({.brake = 1}, 0.06f);
    driver.body.SetVelocity(kForward * 1.5f);  // A slope or a bump sets it rolling again.
    driver.Hold({.brake = 1}, 3);
    // The brake must first take away the 1.5 m/s of forward roll and then, as it does after any
    // stop, back the truck up.
    EXPECT_LT(driver.Kmh(), 0);
}

TEST_F(RoadTest, TheHandlingHelperTightensAFastBendAndLeavesNoTrace) {
    std::vector<float> headings;
    for (const bool isHelped : {false, true}) {
        TestDriver driver(*application);
        Arcader& helper = driver.node.AddComponent<Arcader>();
        helper.SetEnabled(isHelped);
        // Noted before the helper has acted, so that its later return can be checked exactly.
        const Vector3 centre = driver.body.CenterOfMass();
        ASSERT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > 80; }, 20));
        driver.Hold({.throttle = 1, .steer = 1}, 2);
        headings.push_back(driver.node.EulerAngles().y);
        // The centre of mass must be more than 5 cm lower with the helper and not without it; one
        // comparison covers both runs.
        EXPECT_EQ(driver.body.CenterOfMass().y < centre.y - 0.05f, isHelped);

        // Switched off while the truck is moving: one round of frames must be enough to restore
        // both the centre of mass and the tyres.
        helper.SetEnabled(false);
        RunFrames();
        EXPECT_EQ(driver.body.CenterOfMass(), centre);
        EXPECT_EQ(driver.axles.frontAxle.leftWheel->gripSlip, 0);
    }
    EXPECT_GT(headings[1], 1.1f * headings[0]);
}

TEST_F(RoadTest, AbsKeepsTheWheelsTurningOnASlickRoad) {
    // The plain's collider is the one found under the ground node, and changing its material makes
    // the whole road slick.
    ground.GetComponentInChildren<Collider>()->material = MaterialOf(SurfaceType::oil);
    for (const bool hasAbs : {false, true}) {
        TestDriver driver(*application);
        driver.controller.ABS = hasAbs;
        ASSERT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > 50; }, 30));
        driver.Hold({.brake = 1}, 2);
        // Wheel speed in m/s is converted to km/h before comparing. Below 30% of the truck's speed
        // the wheels count as locked, which must happen only without ABS.
        EXPECT_EQ(driver.drivetrain.wheelTireVelo * kKmhPerMs > 0.3f * driver.Kmh(), hasAbs);
    }
}

TEST_F(RoadTest, AStalledEngineNeedsItsStarter) {
    TestDriver driver(*application);
    Drivetrain& drivetrain = driver.drivetrain;
    drivetrain.canStall = true;
    // Takes the torque away and keeps the old value, so that the engine dies by itself and can be
    // given its strength back.
    const float torque = std::exchange(drivetrain.maxTorque, 0);
    driver.Hold({}, 5);
    drivetrain.maxTorque = torque;
    // With the torque restored it must stay below 20 rpm for two seconds, which shows that it does
    // not restart without the starter.
    driver.Hold({}, 2);
    ASSERT_LT(drivetrain.rpm, 20);

    driver.controller.startEngineInput = true;
    driver.Hold({}, 4);
    EXPECT_NEAR(drivetrain.rpm, drivetrain.minRPM, 200);
}

}  // namespace
}  // namespace quib
