/*
 * Drives trucks through still water and thick mud, and checks when the engine drowns and when the
 * wheels dig in. Each test lays its pool or pit on the plain that the fixture adds, drives over it
 * with a TestDriver, and reads the result from the drivetrain or the wheels. Each round of a loop
 * builds a new driver, so a drowned engine or a sunken wheel does not carry over into the next.
 */
#include "vehicle/drivetrain/air_intake.h"
#include "vehicle/driving_test.h"
#include "world/liquids/fluids.h"
#include "world/liquids/liquid_force_manager.h"

namespace quib {
namespace {

class WadingTest : public DrivingTest {
protected:
    WadingTest() { AddPlain(ground, 400); }

    /// Still water this deep beyond z = 20.
    Node& AddPool(float depth) {
        // The box is 30 high, so a centre at depth - 15 puts its top at y = depth: for 1.1 the
        // centre lies at -13.9. Its length of 200 about z = 120 gives the near edge at 20.
        Node& pool = ground.AddChild("Pool", {0, depth - 15, 120});
        pool.SetLayer(Layer::ClearWater);
        pool.AddComponent<BoxCollider>().SetSize({60, 30, 200}).SetTrigger();
        pool.AddComponent<Buoyancy>();
        return pool;
    }

    static void FitSnorkel(TestDriver& driver) {
        // This only ever switches parts on: one that is already active stays so, whatever its
        // name.
        for (const Handle<Node>& part : driver.truck.bodyParts->Children())
            part->SetActive(part->name.ends_with("_snorkel") || part->IsActive());
    }

    static float DeepestDig(const TestDriver& driver) {
        float deepest = 0;
        for (const Handle<Wheel>& wheel : driver.axles.allWheels)
            deepest = std::max(deepest, wheel->sunk);
        return deepest;
    }
};

TEST_F(WadingTest, AnEngineDrownsInWaterOverItsIntakeUnlessASnorkelBreathesForIt) {
    Node& pool = AddPool(1.1f);
    for (const bool hasSnorkel : {false, true}) {
        SCOPED_TRACE(hasSnorkel ? "with a snorkel" : "stock");
        TestDriver driver(*application);
        if (hasSnorkel) FitSnorkel(driver);
        driver.DriveUntil(0.4f, [&] { return driver.Position().z > 26; }, 20);
        driver.Hold({}, 3);
        EXPECT_EQ(driver.drivetrain.isDrowned, !hasSnorkel);
        EXPECT_EQ(driver.drivetrain.rpm < driver.drivetrain.minRPM, !hasSnorkel);
    }

    // Once the water has gone, the engine runs again.
    TestDriver driver(*application, {0, 0, 30});
    driver.Hold({}, 2);
    // The driver starts beyond the pool's edge at z = 20, so the engine must drown where it
    // stands; otherwise the recovery below would prove nothing.
    ASSERT_TRUE(driver.drivetrain.isDrowned);
    pool.DestroyNow();
    driver.Hold({}, 1);
    EXPECT_FALSE(driver.drivetrain.isDrowned);
    EXPECT_GE(driver.drivetrain.rpm, driver.drivetrain.minRPM);
}

TEST_F(WadingTest, WheelsThatSpinInThickMudDigInAndRollingOnesDoNot) {
    AddMudPit(ground, {0, 0, 50}, {30, 80}, 0.5f);
    ground.AddComponent<LiquidForceManager>().currentLiquidForce.constantForce = 300000;
    // Flat out with open differentials, one wheel spins and digs in even where nothing holds the
    // truck; locked, all four roll on.
    using Lock = Drivetrain::DiffLocker;
    const struct {
        bool isHeld;  ///< By a wall just ahead.
        float kmh;
        Lock lock;
        bool digsIn;
    } cases[] = {{true, 100, Lock::None, true},
                 {false, 5, Lock::None, false},
                 {false, 100, Lock::None, true},
                 {false, 100, Lock::Both, false}};
    for (const auto& [isHeld, kmh, lock, digsIn] : cases) {
        SCOPED_TRACE(fmt::format("{} km/h{}, lock {}", kmh, isHeld ? " at a wall" : "",
                                 fmt::underlying(lock)));
        // The wall's near face is at 32.8, less than 3 m ahead of the truck's origin. At 200 it is
        // out of reach, since 100 km/h covers only some 111 m in the 4 seconds.
        Node& wall = AddBlock({0, 1, isHeld ? 33.3f : 200}, {4, 2, 1});
        TestDriver driver(*application, {0, 0, 30});
        Drivetrain::diffLocker = lock;
        float deepest = 0;
        driver.DriveTowards(
            {0, 100}, kmh,
            [&] {
                deepest = std::max(deepest, DeepestDig(driver));
                // Never being done keeps the drive going for its full 4 seconds, and the deepest
                // reading counts even if the wheel climbs out again.
                return false;
            },
            4);
        EXPECT_EQ(deepest > 0.2f, digsIn) << deepest;
        EXPECT_LT(deepest, driver.axles.frontAxle.leftWheel->radius + 0.01f);
        // A wall left standing would hold the truck in the next round too.
        wall.DestroyNow();
    }
}

}  // namespace
}  // namespace quib
