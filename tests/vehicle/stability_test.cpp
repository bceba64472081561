// Stability control, which brakes a truck back when it is about to spin or roll.
#include "content/trucks/truck_design.h"
#include "truck/truck_main_master.h"
#include "vehicle/driving_test.h"

namespace quib {
namespace {

class StabilityTest : public DrivingTest {
protected:
    StabilityTest() { AddPlain(ground, 3000); }

    struct Outcome {
        float mostRollDeg = 0;
        bool hasLifted = false;  ///< Both wheels of one side left the ground.
        bool isLampLit = false;
    };

    /// The Vesp on its tallest suspension and largest tyres, in a fishhook on dirt: from a speed
    /// held straight, with the throttle let go, steered to a lock one way and then the other.
    Outcome Fishhook(float kmh, float steer, bool isStabilised) {
        TestDriver driver(*application, kZero, kIdentity, "Vesp");
        Lift(driver);
        driver.controller.ESP = isStabilised;
        EXPECT_TRUE(driver.DriveUntil(1, [&] { return driver.Kmh() >= kmh; }, 40));
        Outcome outcome;
        const auto watch = [&] {
            outcome.mostRollDeg = std::max(outcome.mostRollDeg, Angle(driver.node.Up(), kUp));
            outcome.hasLifted |= IsOnTwoWheels(driver.axles);
            outcome.isLampLit |= driver.controller.ESPTriggered;
            return false;
        };
        driver.HoldUntil({.steer = steer}, watch, 0.6f);
        driver.HoldUntil({.steer = -steer}, watch, 3);
        return outcome;
    }

    /// On its tallest suspension and largest tyres.
    static void Lift(TestDriver& driver) {
        const RigDesign rig = TruckDesign::Load("Vesp").rig;
        const int type = static_cast<int>(rig.suspensions.size()) - 1;
        const int lift = static_cast<int>(rig.suspensions[type].lifts.size()) - 1;
        TruckMainMaster& master = *TruckMainMaster::Instance();
        master.SetSuspensionOption(driver.truck, {type, type, lift, lift, 0, 0});
        master.SetWheelOption(driver.truck, {static_cast<int>(rig.wheels.widths.size()) - 1,
                                             static_cast<int>(rig.wheels.heights.size()) - 1, 0});
        driver.Hold({.handbrake = true}, 2);
    }

private:
    static bool IsOnTwoWheels(const Axles& axles) {
        const auto isUp = [](const Handle<Wheel>& wheel) { return !wheel->onGroundDown; };
        return (isUp(axles.frontAxle.leftWheel) && isUp(axles.rearAxle.leftWheel)) ||
               (isUp(axles.frontAxle.rightWheel) && isUp(axles.rearAxle.rightWheel));
    }
};

// Without the control the truck rolls over; with it, it may lift its inner wheels, but it comes
// back down onto them.
TEST_F(StabilityTest, ATallTruckThrownIntoATurnIsBrakedBackOntoItsWheels) {
    const Outcome free = Fishhook(80, 0.5f, false);
    const Outcome stabilised = Fishhook(80, 0.5f, true);
    EXPECT_GT(free.mostRollDeg, 90);
    EXPECT_LT(stabilised.mostRollDeg, 45);
    EXPECT_TRUE(stabilised.isLampLit);
}

// Below the speed from which the control watches for a slide a tall truck still tips at full lock,
// as it does in the second turn of a fishhook from 50 km/h.
TEST_F(StabilityTest, ATallTruckAtFullLockBelowTheSlideSpeedIsKeptOnItsWheels) {
    const Outcome free = Fishhook(34, 1, false);
    const Outcome stabilised = Fishhook(34, 1, true);
    EXPECT_TRUE(free.hasLifted);
    EXPECT_FALSE(stabilised.hasLifted);
    EXPECT_TRUE(stabilised.isLampLit);
}

// Circling at full lock and full throttle, the same truck leans with its inner wheels nearly bare,
// but steadily: that turn stays the driver's.
TEST_F(StabilityTest, AHardSteadyTurnAtFullLockIsLeftAlone) {
    TestDriver driver(*application, kZero, kIdentity, "Vesp");
    Lift(driver);
    driver.Hold({.throttle = 1, .steer = 1}, 3);
    bool isLampLit = false;
    const auto watch = [&] {
        isLampLit |= driver.controller.ESPTriggered;
        return false;
    };
    driver.HoldUntil({.throttle = 1, .steer = 1}, watch, 5);
    EXPECT_FALSE(isLampLit);
    EXPECT_GT(driver.Kmh(), 20);
}

TEST_F(StabilityTest, AnEasyBendLeavesItAlone) {
    const Outcome outcome = Fishhook(80, 0.03f, true);
    EXPECT_FALSE(outcome.isLampLit);
    EXPECT_FALSE(outcome.hasLifted);
}

}  // namespace
}  // namespace quib
