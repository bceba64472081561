// How the trucks handle, each played through its controls on the proving ground: the grip they hold
// in a circle, where they tip, what hanging wheels do to them, their speed, brakes and handbrake.
#include <deque>
#include <numeric>

#include "bench/allocations.h"
#include "bench/bench.h"
#include "bench/drive_bench.h"

namespace quib {
namespace {

/// Keeps to a speed that rises steadily, with the steering held.
TestDriver::Controls Pace(const TestDriver& driver, float kmh, float steer) {
    return {.throttle = Clamp(0.25f * (kmh - driver.Kmh()), 0, 1), .steer = steer};
}

/// The highest lateral acceleration held for a second in a circle whose speed rises until the
/// tyres give up.
float HeldCornerG(Application& application, const Build& build, SurfaceType surface) {
    constexpr float kSteer = 0.5f, kStartKmh = 15, kKmhPerSecond = 0.8f, kSeconds = 60;
    Trial trial(application, build, 0, surface);
    TestDriver& driver = trial.driver;
    // The mean over the last second, which must stay up the whole second.
    const auto frames = static_cast<size_t>(1 / Time::fixedStep);
    std::deque<float> window, means;
    float sum = 0, held = 0;
    for (float since = 0; since < kSeconds; since += Time::fixedStep) {
        window.push_back(
            std::abs(trial.FrameLateralG(Pace(driver, kStartKmh + kKmhPerSecond * since, kSteer))));
        sum += window.back();
        if (window.size() > frames) {
            sum -= window.front();
            window.pop_front();
        }
        means.push_back(sum / static_cast<float>(window.size()));
        if (means.size() > frames) means.pop_front();
        if (window.size() == frames) held = std::max(held, *std::ranges::min_element(means));
    }
    return held;
}

/// Metres driven in 15 s at full throttle, in high range, with a front and a rear wheel hanging.
float MetresAcrossTheAxles(Application& application, Drivetrain::DiffLocker lock) {
    Node& ground = Scenes::CreateNode("Ground");
    TestDriver driver(application, kZero);
    const Axles& axles = driver.axles;
    AddCrossAxlePits(ground, axles.frontAxle.rightWheel->GetNode().Position(),
                     axles.rearAxle.leftWheel->GetNode().Position(),
                     axles.rearAxle.leftWheel->radius);
    AddPlain(ground, 200, 0, 0, SurfaceType::offroad).SetLocalPosition(kUp * -1.2f);
    driver.Hold({.handbrake = true}, 3);
    const Vector3 start = driver.Position();
    Drivetrain::diffLocker = lock;
    driver.Hold({.throttle = 1}, 15);
    const float metres = Distance(driver.Position(), start);
    ground.DestroyNow();
    return metres;
}

/// How far the truck rolls on from 50 km/h with the throttle let go, m.
float Coast(Application& application, SurfaceType surface) {
    Trial trial(application, kBuilds[0], 0, surface);
    TestDriver& driver = trial.driver;
    driver.DriveUntil(1, [&] { return driver.Kmh() >= 50; }, 30);
    const Vector3 start = driver.Position();
    driver.HoldUntil({}, [&] { return driver.Kmh() <= 10; }, 120);
    return Distance(driver.Position(), start);
}

float TopKmh(Application& application, const Build& build) {
    Trial trial(application, build, 0, SurfaceType::offroad, 12000);
    float top = 0;
    trial.driver.DriveUntil(
        1,
        [&] {
            top = std::max(top, trial.driver.Kmh());
            return false;
        },
        100);
    return top;
}

float BrakeFrom80(Application& application, const Build& build) {
    Trial trial(application, build);
    TestDriver& driver = trial.driver;
    driver.DriveUntil(1, [&] { return driver.Kmh() >= 81; }, 30);
    driver.HoldUntil({}, [&] { return driver.Kmh() <= 80; }, 30);
    const Vector3 braked = driver.Position();
    driver.HoldUntil({.brake = 1}, [&] { return driver.Kmh() <= 0; }, 30);
    return Distance(driver.Position(), braked);
}

/// Parked facing up the slope and down it, the handbrake holds it to within a few centimetres.
bool HoldsOn(Application& application, const Build& build, float degrees) {
    for (const float facing : {1.0f, -1.0f}) {
        Trial trial(application, build, facing * degrees);
        const Vector3 parked = trial.driver.Position();
        trial.driver.Hold({.handbrake = true}, 30);
        if (Distance(trial.driver.Position(), parked) > 0.25f) return false;
    }
    return true;
}

float SteepestPark(Application& application, const Build& build) {
    float steepest = 10;
    while (steepest < 45 && HoldsOn(application, build, steepest + 2.5f)) steepest += 2.5f;
    return steepest;
}

}  // namespace

Fishhook DriveFishhook(Application& application, const Build& build, bool isStabilised,
                       SurfaceType surface) {
    Fishhook fishhook;
    for (float kmh = 50; kmh <= 120; kmh += 10) {
        Trial trial(application, build, 0, surface);
        TestDriver& driver = trial.driver;
        driver.controller.ESP = isStabilised;
        driver.DriveUntil(1, [&] { return driver.Kmh() >= kmh; }, 40);
        // A tenth of a second smooths the solver's jolts.
        constexpr size_t kFrames = 5;
        std::deque<float> recent;
        float reached = 0;
        const auto steer = [&](float lock, float seconds) {
            for (float t = 0; t < seconds; t += Time::fixedStep) {
                recent.push_back(std::abs(trial.FrameLateralG({.steer = lock})));
                if (recent.size() > kFrames) recent.pop_front();
                const float mean = std::accumulate(recent.begin(), recent.end(), 0.0f) /
                                   static_cast<float>(recent.size());
                reached = std::max(reached, mean);
                fishhook.isLampLit |= driver.controller.ESPTriggered;
                if (trial.IsOnTwoWheels()) return true;
            }
            return false;
        };
        fishhook.hasTipped = steer(1, 0.6f) || steer(-1, 3);
        fishhook.g = fishhook.hasTipped ? reached : std::max(fishhook.g, reached);
        if (fishhook.hasTipped) break;
    }
    return fishhook;
}

void MeasureHandling(Application& application) {
    const float dirt = HeldCornerG(application, kBuilds[0], SurfaceType::offroad);
    for (const Build& build : kBuilds) {
        const std::string suffix = build.suffix;
        const float corner =
            &build == kBuilds ? dirt : HeldCornerG(application, build, SurfaceType::offroad);
        Report("drive.corner_g" + suffix, corner);
        constexpr SurfaceType kPaved = SurfaceType::track;
        Report("drive.tip_g" + suffix, DriveFishhook(application, build, true, kPaved).TipG());
        Report("drive.tip_g_no_esp" + suffix,
               DriveFishhook(application, build, false, kPaved).TipG());
        Report("drive.top_kmh" + suffix, TopKmh(application, build));
        Report("drive.brake_80_m" + suffix, BrakeFrom80(application, build));
        Report("drive.park_max_deg" + suffix, SteepestPark(application, build));
    }
    Report("drive.sand_vs_dirt", HeldCornerG(application, kBuilds[0], SurfaceType::sand) / dirt);
    Report("drive.sand_coast_vs_dirt",
           Coast(application, SurfaceType::sand) / Coast(application, SurfaceType::offroad));
    Report("drive.cross_axle_open_m",
           MetresAcrossTheAxles(application, Drivetrain::DiffLocker::None));
    Report("drive.cross_axle_locked_m",
           MetresAcrossTheAxles(application, Drivetrain::DiffLocker::Both));
}

}  // namespace quib
