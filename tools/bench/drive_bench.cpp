/*
 * Measures the truck's sprint, climb, parking drift and cost per step, and runs the handling,
 * stability, winch, mud and water measurements in the same application. Content is registered
 * before the first trial. The measurements here build a `Trial` for each situation, which has
 * stood on its handbrake for two seconds when they begin and removes its ground when it goes out
 * of scope.
 */
#include "bench/drive_bench.h"

#include <ctime>
#include <thread>

#include "bench/allocations.h"
#include "bench/bench.h"
#include "content/content.h"
#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"

namespace quib {
namespace {

void MeasureSprint(Application& application) {
    Trial trial(application);
    TestDriver& driver = trial.driver;
    const double start = Time::Now();
    driver.DriveUntil(1, [&] { return driver.Kmh() >= 100; }, 30);
    Report("drive.zero_to_100_s", Time::Now() - start);
}

/// From a standstill on the slope itself.
bool CanClimb(Application& application, float degrees) {
    Trial trial(application, {}, degrees);
    Drivetrain::gearRange = Drivetrain::GearRange::Low;
    Drivetrain::diffLocker = Drivetrain::DiffLocker::Both;
    // Height gained, not distance: on a 30 degree slope, 15 m up is 30 m of driving. The second
    // test below rejects a truck that leans more than about 66 degrees from upright.
    const auto isUp = [&] { return trial.driver.Position().y > 15; };
    return trial.driver.DriveUntil(1, isUp, 30) && trial.driver.node.Up().y > 0.4f;
}

void MeasureParking(Application& application) {
    Trial trial(application, {}, 15);
    const Vector3 parked = trial.driver.Position();
    trial.driver.Hold({.handbrake = true}, 30);
    Report("drive.park_drift_m", Distance(trial.driver.Position(), parked));
}

void MeasureStep(Application& application) {
    constexpr float kSeconds = 400;
    constexpr TestDriver::Controls kCircling{.throttle = 0.3f, .steer = 0.2f};
    Trial trial(application);
    trial.driver.Hold(kCircling, 30);

    // Both long holds last `kSeconds`, so this divisor serves the time and the allocations alike.
    const double steps = kSeconds / Time::fixedStep;
    const std::clock_t start = std::clock();
    trial.driver.Hold(kCircling, kSeconds);
    Report("drive.step_us", 1e6 * (std::clock() - start) / CLOCKS_PER_SEC / steps);

    // The game saves itself every tenth of a mile. Those frames are counted apart.
    const auto savedTime = [] { return SaveManager::GetTruckStatistics("ZEre").timePlayed; };
    float lastSavedTime = savedTime();
    double inSteps = 0, inSaves = 0, saves = 0;
    std::optional<int64_t> before;
    const auto countFrame = [&] {
        // The first frame has no earlier reading to subtract, so it counts as 0.
        const int64_t made = before ? AllocationCount() - *before : 0;
        // `exchange` returns the time stored at the last frame, so a difference means that a save
        // came in between.
        const bool hasSaved = std::exchange(lastSavedTime, savedTime()) != savedTime();
        (hasSaved ? inSaves : inSteps) += made;
        saves += hasSaved;
        // The disk keeps up as it does in play, or a save would be handed to it frames later.
        if (hasSaved) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Read last, so that whatever this callback allocates stays out of the next frame's count.
        before = AllocationCount();
        return false;
    };
    trial.driver.HoldUntil(kCircling, countFrame, kSeconds);
    Report("drive.step_allocations", inSteps / steps);
    Report("drive.autosave_allocations", inSaves / saves);
}

void MeasureDriving() {
    Application application({.display = Display::None, .fixedFrameTime = 0.02f, .seed = 1});
    RegisterContent();
    MeasureSprint(application);
    // Taken as the floor without a trial; the first slope tried is 21. If 33 is climbed and 34 is
    // not, 33 is reported.
    float steepest = 20;
    while (steepest < 70 && CanClimb(application, steepest + 1)) ++steepest;
    Report("drive.climb_deg", steepest);
    MeasureParking(application);
    MeasureHandling(application);
    MeasureStability(application);
    MeasureWinch(application);
    MeasureStep(application);
    MeasureMudAndWater(application);
}

const BenchGroup kGroup("drive", MeasureDriving);

}  // namespace
}  // namespace quib
