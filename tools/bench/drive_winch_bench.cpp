#include <algorithm>

#include "bench/bench.h"
#include "bench/drive_bench.h"
#include "bots/test_driver.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/winch/winch.h"
#include "workshop/driving/obstacles.h"

namespace quib {
namespace {

constexpr float kPostAhead = 40;  // m.
/// The pull ends with the drum this close to the hook, m, or when the rope has gained no more
/// than `kStillProgress` in a second.
constexpr float kThere = 1;
constexpr float kStillProgress = 0.05f;

/// Each frame's distance from the drum to the hook.
std::vector<float> PlayPull(TestDriver& driver, const TestDriver::Controls& controls,
                            float seconds) {
    const Winch& winch = *driver.truck.winch;
    std::vector<float> distances;
    driver.Hold(controls, 0);
    driver.HoldUntil(
        controls,
        [&] {
            distances.push_back(Distance(winch.GetNode().Position(), winch.winchFlag->Position()));
            return false;
        },
        seconds);
    return distances;
}

/// The frames from the hook until the truck is there, or the rope stops gaining.
size_t PullLength(const std::vector<float>& distances) {
    const size_t second = RoundToInt(1 / Time::fixedStep);
    for (size_t i = 0; i < distances.size(); ++i) {
        if (distances[i] <= kThere) return i;
        if (i >= second && distances[i - second] - distances[i] < kStillProgress) return i - second;
    }
    return distances.size();
}

/// The highest speed over the lowest, in the middle 80 % of the pull.
float Surge(const std::vector<float>& distances, size_t length) {
    float fastest = 0, slowest = kInfinity;
    for (size_t i = std::max<size_t>(length / 10, 1); i < length - length / 10; ++i) {
        const float speed = (distances[i - 1] - distances[i]) / Time::fixedStep;
        fastest = std::max(fastest, speed);
        slowest = std::min(slowest, speed);
    }
    return slowest > 0 ? fastest / slowest : kInfinity;
}

}  // namespace

void MeasureWinch(Application& application) {
    constexpr TestDriver::Controls kRopeAlone{.throttle = 1, .handbrake = true};
    constexpr TestDriver::Controls kThrottle{.throttle = 1};
    constexpr float kMostSeconds = 60;
    constexpr float kHeldAtPost = 10;  // s, after five to settle.
    Node& ground = Scenes::CreateNode("Ground", [](Node& node) { AddPlain(node, 2000); });
    const Vector3 hook = AddPost(ground, kForward * kPostAhead) - kUp;
    Node& eye = Scenes::CreateNode("Eye", [](Node& node) { node.AddComponent<Camera>(); });
    eye.SetPose({0, 3, -7}, Euler(8, 0, 0));
    float surge = 0, speed = kInfinity, yoyo = 0;
    for (const char* truck : {"ZEre", "Vesp"}) {
        for (const TestDriver::Controls& controls : {kRopeAlone, kThrottle}) {
            TestDriver driver(application, kZero, kIdentity, truck);
            driver.Hold({.handbrake = true}, 1);
            if (!driver.HookWinch(hook, {.handbrake = true})) {
                surge = yoyo = kInfinity;
                continue;
            }
            const std::vector<float> distances = PlayPull(driver, controls, kMostSeconds);
            const size_t length = PullLength(distances);
            // Pulled by the rope alone, the truck has nothing to push it on but the drum.
            if (controls.handbrake) {
                surge = std::max(surge, Surge(distances, length));
                speed = std::min(
                    speed, (distances.front() - distances[length]) / (length * Time::fixedStep));
            }
            // Still on the throttle once the truck is there, it stands still at the post.
            if (length + RoundToInt((kHeldAtPost + 5) / Time::fixedStep) > distances.size()) {
                yoyo = kInfinity;
                continue;
            }
            const auto held = std::span(distances).last(RoundToInt(kHeldAtPost / Time::fixedStep));
            const auto [nearest, farthest] = std::ranges::minmax(held);
            yoyo = std::max(yoyo, farthest - nearest);
        }
    }
    Report("drive.winch_surge", surge);
    Report("drive.winch_mps", speed);
    Report("drive.winch_yoyo_m", yoyo);
    eye.DestroyNow();
    ground.DestroyNow();
}

}  // namespace quib
