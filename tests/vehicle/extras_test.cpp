/*
 * Checks the parts that can be added to a truck, mostly by repeating one run with a single setting
 * changed and comparing the results. The fixture lays a plain in its constructor, so a truck made
 * in a test body has ground beneath it. Linkages are built through AddLinkage, configured, and
 * read after a frame or a step has moved them. The fuel tank's limits need no scene and are
 * checked on a bare object.
 */
#include "platform/input.h"
#include "vehicle/chassis/body_forces.h"
#include "vehicle/control/force_feedback.h"
#include "vehicle/drivetrain/fuel_tank.h"
#include "vehicle/driving_test.h"
#include "vehicle/parts/linkage.h"
#include "workshop/demo/veltrac.h"

namespace quib {
namespace {

class VehicleExtrasTest : public DrivingTest {
protected:
    VehicleExtrasTest() { AddPlain(ground, 1000); }

    // The part sits at the car's origin and may turn about all three axes; a test then narrows or
    // extends that before running a frame. The node owns the linkage, so the reference lasts as
    // long as the node does.
    static Linkage& AddLinkage(Node& car, Node& target) {
        Linkage& linkage = car.AddChild("Part").AddComponent<Linkage>();
        linkage.car = car;
        linkage.target = target;
        linkage.effectXrotation = linkage.effectYrotation = linkage.effectZrotation = true;
        return linkage;
    }
};

TEST_F(VehicleExtrasTest, AnAntiRollBarTakesLeanOutOfABend) {
    const auto leanWith = [&](float strength) {
        TestDriver driver(*application);
        driver.node.AddComponent<Antirollbar>().rollbarStrength = strength;
        EXPECT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > 40; }, 10));
        driver.Hold({.throttle = 0.4f, .steer = 0.5f}, 2);
        // The height of the unit right vector is the sine of the lean, so 0.01 is a little over
        // half a degree.
        return driver.node.Right().y;
    };
    const float unaided = leanWith(0);
    EXPECT_GT(unaided, 0.01f);
    // A strength of zero gave the baseline; the bar, whose strength here is negative, must take
    // away at least a tenth of that lean.
    EXPECT_LT(leanWith(-0.004f), 0.9f * unaided);
}

TEST_F(VehicleExtrasTest, AWingLoadsTheAxleBelowItByTheSquareOfTheSpeed) {
    const auto rearLoadWith = [&](float area) {
        TestDriver driver(*application);
        // Set 1.5 m behind the origin, so that its push falls mainly on the rear axle, where it is
        // measured.
        Wing& wing = driver.node.AddChild("Wing", {0, 0.5f, -1.5f}).AddComponent<Wing>();
        wing.area = area;
        wing.angleOfAttack = 50;
        // 72 km/h is 20 m/s, the speed that the expected force below is worked out for.
        EXPECT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() > 72; }, 15));
        // Half of 0.05 × 1.2041 kg/m³ × (20 m/s)², fifty times over.
        EXPECT_NEAR(wing.downForce, area * 602, 30);
        driver.Hold({}, 1);
        // The mean of the two rear wheels, doubled, is the load on the axle.
        return 2 * MeanOf(driver.axles.rearAxle.wheels, &Wheel::normalForce);
    };
    // Taking away the run without wing area removes the truck's own weight. Three units of area
    // give 3 × 602 = 1806 at 20 m/s; the second of coasting sheds some speed, hence a lower figure
    // and a wide margin.
    EXPECT_NEAR(rearLoadWith(3) - rearLoadWith(0), 1700, 500);
}

TEST_F(VehicleExtrasTest, TanksDrainEvenlyByTheThrottleAndAnEmptyOneStopsNothing) {
    Node& car = Scenes::CreateNode("Car", [](Node& made) {
        made.SetPosition(kUp * Veltrac::kRideHeight);
        Veltrac::Build(made, kBlack);
        // One tank is filled to 1 and the other has its capacity cut to 1. Both therefore start
        // with the same amount, which the exact comparison further down needs.
        made.AddChild("Left").AddComponent<FuelTank>().SetCurrentFuel(1);
        made.AddChild("Right").AddComponent<FuelTank>().SetTankCapacity(1);
    });
    FuelTank& left = *car.Find("Left")->GetComponent<FuelTank>();
    FuelTank& right = *car.Find("Right")->GetComponent<FuelTank>();
    const CarController& driver = *car.GetComponent<CarController>();

    RunSeconds(3);
    const float idling = 1 - left.CurrentFuel();
    EXPECT_GT(idling, 0);
    // Pressed and not released, so the throttle stays open through the rest of the test, including
    // the run on empty tanks.
    Input::Feed(ControlEvent{InputDevice::Keyboard, "upArrow", 1});
    RunSeconds(3);
    // The use is counted from the full tank, so it includes the three seconds of idling.
    EXPECT_GT(1 - left.CurrentFuel(), 20 * idling);
    EXPECT_EQ(left.CurrentFuel(), right.CurrentFuel());

    left.SetCurrentFuel(0);
    right.SetCurrentFuel(0);
    const float before = driver.veloKmh;
    RunSeconds(1);
    EXPECT_EQ(left.CurrentFuel(), 0);
    EXPECT_GT(driver.veloKmh, before + 3);
}

TEST(FuelTankTest, EachAmountStaysSoundWhateverIsWritten) {
    FuelTank tank;
    // A new tank holds at most 50, so 80 is cut to that.
    tank.SetCurrentFuel(80);
    EXPECT_EQ(tank.CurrentFuel(), 50);
    // Lowering the capacity takes the fuel down with it; a negative capacity becomes zero and
    // empties the tank.
    tank.SetTankCapacity(20);
    EXPECT_EQ(tank.CurrentFuel(), 20);
    tank.SetTankCapacity(-5);
    EXPECT_EQ(tank.TankCapacity(), 0);
    EXPECT_EQ(tank.CurrentFuel(), 0);
    // The weight stops at 0.001 rather than at zero, unlike the capacity and the density.
    tank.SetTankWeight(0);
    EXPECT_FLOAT_EQ(tank.TankWeight(), 0.001f);
    tank.SetTankWeight(-3);
    EXPECT_FLOAT_EQ(tank.TankWeight(), 0.001f);
    tank.SetFuelDensity(-1);
    EXPECT_EQ(tank.FuelDensity(), 0);
}

TEST_F(VehicleExtrasTest, ALinkagePointsTheChosenAxisAtItsTargetAndReachesIt) {
    using enum UpDirection;
    // Moved and turned about every axis, so that mixing up local and world space would miss the
    // target.
    Node& car = ground.AddChild("Car", {4, 1, 2}, Euler(10, 40, 5));
    Node& target = car.AddChild("Target", {1, 2, -2});
    for (const auto& [lie, tip] : {std::pair{Y, kUp},
                                   {Yneg, -kUp},
                                   {Z, kForward},
                                   {Zneg, -kForward},
                                   {X, kRight},
                                   {Xneg, -kRight}}) {
        Linkage& rod = AddLinkage(car, target);
        rod.useLocal = rod.shouldStretch = true;
        rod.upDirection = lie;
        // The stretch names an axis without a sign: both (0, 1, 0) and (0, -1, 0) become (0, 1,
        // 0).
        rod.stretchDirection = glm::abs(tip);
        RunFrames();
        // The target is 3 units from the car's origin, since (1, 2, -2) has that length, so a tip
        // one unit out must be stretched threefold to meet it.
        EXPECT_THAT(rod.GetNode().TransformPoint(tip), IsNear(target.Position(), 1e-2f));
    }

    Linkage& hinge = AddLinkage(car, target);
    // Left with the y axis alone, the hinge must stay upright in the car even though its target
    // lies two units higher.
    hinge.effectXrotation = hinge.effectZrotation = false;
    RunFrames();
    EXPECT_THAT(hinge.GetNode().Up(), IsNear(car.Up(), 1e-3f));
}

TEST_F(VehicleExtrasTest, LinkagesFollowTheSteeringAndTheWheels) {
    TestDriver driver(*application);
    // Straight ahead of the parts, so that aiming at it adds no angle of its own to those measured
    // below.
    Node& ahead = driver.node.AddChild("Ahead", kForward);
    Linkage& arm = AddLinkage(driver.node, ahead);
    arm.isSteering = true;
    arm.drivelineAxis = Linkage::DrivelineRotationAxis::Y;
    // Serves as the angle at full steering as well as its direction: a steer of -1 gives -30
    // degrees.
    arm.sign = 30;
    Linkage& shaft = AddLinkage(driver.node, ahead);
    shaft.isDrivetrain = true;
    shaft.drivelineAxis = Linkage::DrivelineRotationAxis::Z;
    const auto turnInAStep = [&](const TestDriver::Controls& controls) {
        const float before = shaft.GetNode().LocalEulerAngles().z;
        driver.Hold(controls, Time::fixedStep);
        // The wrapped difference copes with passing 360: from 350 to 10 is 20, not -340. It holds
        // while a step turns the shaft by less than half a turn.
        return DeltaAngle(before, shaft.GetNode().LocalEulerAngles().z);
    };

    driver.Hold({.steer = -1, .handbrake = true}, 2);
    EXPECT_NEAR(DeltaAngle(0, arm.GetNode().LocalEulerAngles().y), -30, 0.1f);
    EXPECT_NEAR(turnInAStep({.handbrake = true}), 0, 0.1f);

    driver.Hold({.throttle = 1}, 2);
    const float turn = turnInAStep({.throttle = 1});
    // Rules out a match of two values near zero in the next check.
    EXPECT_GT(turn, 5);
    EXPECT_NEAR(turn, driver.drivetrain.averageWheelsAngularVelo, 0.5f);
}

// The device is taken once, when the truck starts, and let go once, when the game quits; the
// moment is cut to whole steps before it is scaled.
TEST_F(VehicleExtrasTest, ForceFeedbackTakesTheDeviceOnceAndSendsWholeSteps) {
    TestDriver driver(*application);
    ForceFeedback& feedback = *driver.node.GetComponent<ForceFeedback>();
    ASSERT_TRUE(feedback.forceFeedbackEnabled);
    feedback.InitialiseForceFeedback();
    // Taking the log empties it, so each check sees only the warnings since the one before.
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr(
                    "Veltrac: Force feedback attempted to initialise but was aleady running!")));
    // Shutting down before the game quits leaves the device held, and without a warning.
    feedback.ShutDownForceFeedback();
    EXPECT_TRUE(feedback.forceFeedbackEnabled);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());

    ForceFeedback& unused = driver.node.AddChild("Spare").AddComponent<ForceFeedback>();
    unused.ShutDownForceFeedback();
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr(
                    "Veltrac:  Force feedback attempted to shutdown but wasn't running!")));

    CarDynamics& chassis = *driver.node.GetComponent<CarDynamics>();
    // 3.9 and -3.9 give forces of equal size, so the cut is towards zero; rounding down would turn
    // -3.9 into -4. In proportion to 3 giving 1000, 50 would give 16667, but the force stops at
    // 10000.
    for (const auto [moment, force] : {std::pair{3.9f, 1000}, {-3.9f, -1000}, {50.0f, 10000}}) {
        chassis.forceFeedback = moment;
        feedback.Update();
        EXPECT_EQ(feedback.force, force) << moment;
    }
}

}  // namespace
}  // namespace quib
