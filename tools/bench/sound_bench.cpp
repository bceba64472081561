#include "bench/bench.h"
#include "bots/autopilot.h"
#include "bots/listening.h"
#include "bots/script_runner.h"
#include "content/content.h"
#include "content/sounds/synthesiser.h"
#include "content/worlds/world_plan.h"
#include "platform/audio.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr int kFramesPerSecond = 60;

/// A stretch of play: the lines that lead to it unheard, and the lines that are listened to.
struct Moment {
    const char* name;
    std::vector<const char*> approach;
    std::vector<const char*> heard;
};

const Moment kMoments[] = {
    {"garage",
     {"wait Building", "wait Loading/LoadingWorld hidden", "wait Fader hidden", "wait Bar/Drive",
      "wait 1"},
     {"wait 8"}},
    // The tabs whoosh, and a button clicks.
    {"taps",
     {},
     {"tap Tabs/Settings", "wait 0.6", "tap Tabs/Trucks", "wait 0.6", "tap Buy", "wait 0.6"}},
    {"idle",
     {"wait Tabs/Paint within 2", "tap Bar/Drive", "wait Hud/Garage", "wait Fader hidden",
      "wait 2"},
     {"wait 4"}},
    {"gravel", {"hold upArrow", "wait 4"}, {"wait 5"}},
    {"mud", {"release upArrow", "drive Wallow 14"}, {"drive Wallow 0", "hold upArrow", "wait 3"}},
    {"crash", {"release upArrow", "drive Boulder 25", "hold upArrow"}, {"wait 5"}},
    {"winch",
     {"release upArrow", "wait 2", "press f", "wait WinchCursor", "press f", "wait Flag"},
     {"hold space", "hold w", "wait 3", "release w", "release space"}},
    {"countdown",
     {"press backspace", "wait Flag hidden", "wait 2", "drive \"Race 1/Gate 1\" 3"},
     {"tap StartRace", "wait 4.2"}},
};

void ReportHearing(const std::string& moment, std::span<const Vector2> frames) {
    const Hearing heard = Hear(frames);
    Report(moment + ".peak", heard.peak);
    Report(moment + ".clipped_share", heard.clippedShare);
    Report(moment + ".loudness_db", heard.loudnessDb);
    Report(moment + ".loudest_db", heard.loudestDb);
    Report(moment + ".loudest_burst_db", heard.loudestBurstDb);
    Report(moment + ".steepest_jump", heard.steepestJump);
    Report(moment + ".click_rise_db", heard.clickRiseDb);
}

/// The way to the first world's water: back along the first trail from the start to where a spur
/// leaves it, out along the spur to the shore, and on into the water. Heard from near the shore.
void MeasureWading(ScriptRunner& player) {
    constexpr float kHeardFrom = 25;  // m before the shore.
    constexpr float kWading = 60;     // m on from it.
    constexpr int kMostHeard = 20;    // s, for a truck that gets stuck.
    const WorldPlan plan = WorldPlan::Load("Level1");
    const auto wetOne = [&](Vector2 place) {
        return std::ranges::find_if(plan.waters, [&](const Route& water) {
            return water.DistanceTo(place) < water.width / 2;
        });
    };
    for (const Route& spur : plan.trails) {
        const auto shore = std::ranges::find_if(
            spur.points, [&](Vector2 point) { return wetOne(point) != plan.waters.end(); });
        const std::vector<Vector2>& loop = plan.trails.front().points;
        const auto junction = std::ranges::min_element(
            loop, {}, [&](Vector2 point) { return Distance(point, spur.points.front()); });
        if (shore == spur.points.end() || Distance(*junction, spur.points.front()) > 1) continue;
        Route way{.points = {loop.front()}};
        for (auto point = loop.rbegin(); point.base() != junction; ++point)
            way.points.push_back(*point);
        way.points.insert(way.points.end(), spur.points.begin(), shore + 1);
        const std::vector<Vector2>& middle = wetOne(*shore)->points;
        const Vector2 deep = *std::ranges::min_element(
            middle, {}, [&](Vector2 point) { return Distance(point, *shore); });
        way.points.push_back(*shore + Normalize(deep - *shore) * kWading);

        player.Run("release upArrow");
        Autopilot autopilot(way, 1, Autopilot::Style::Crawl);
        std::optional<AudioRecording> recording;
        int heardFrames = 0;
        const auto isThere = [&] {
            autopilot.Drive();
            if (!recording && autopilot.DistanceLeft() < kHeardFrom + kWading) recording.emplace();
            heardFrames += recording.has_value();
            return autopilot.DistanceLeft() <= 0 || heardFrames > kMostHeard * kFramesPerSecond;
        };
        for (int frame = 0; frame < 400 * kFramesPerSecond && !isThere(); ++frame)
            player.Run("wait 0.01");
        ReportHearing("water", recording ? recording->Take() : std::vector<Vector2>());
        return;
    }
}

void Play(ScriptRunner& player, const std::vector<const char*>& lines) {
    for (const char* line : lines) player.Run(line);
}

/// With the handbrake on the clutch stays open, so the throttle alone sets the revs: up for a
/// while, and down again.
void MeasureRevving(ScriptRunner& player) {
    struct Window {
        float rpm, throttle, hz, db;
    };
    std::vector<Window> windows;
    const Drivetrain& engine = *TruckMainMaster::Instance()->selectedTruck->drivetrain;
    AudioRecording recording;
    std::vector<Vector2> all;
    const auto listen = [&](float seconds) {
        for (float heard = 0; heard < seconds; heard += 0.1f) {
            player.Run("wait 0.1");
            const std::vector<Vector2> frames = recording.Take();
            all.insert(all.end(), frames.begin(), frames.end());
            const std::vector<float> mono = Mono(frames);
            windows.push_back(
                {engine.rpm, engine.throttle, FundamentalHz(mono, 25, 400), LoudnessDb(mono)});
        }
    };
    player.Run("hold space");
    player.Run("hold w");
    listen(3);
    player.Run("release w");
    listen(3);
    player.Run("release space");
    ReportHearing("revving", all);

    // How well the pitch follows the revs, -1..1.
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const Window& window : windows) {
        if (window.hz == 0) continue;
        ++n, sx += window.rpm, sy += window.hz, sxx += window.rpm * window.rpm;
        syy += window.hz * window.hz, sxy += window.rpm * window.hz;
    }
    const double spread = std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    Report("engine.pitch_windows", n);
    Report("engine.pitch_follows_revs", spread > 0 ? (n * sxy - sx * sy) / spread : 0);
    const auto [slowest, fastest] = std::ranges::minmax_element(windows, {}, &Window::rpm);
    Report("engine.low_rpm", slowest->rpm);
    Report("engine.low_hz", slowest->hz);
    Report("engine.high_rpm", fastest->rpm);
    Report("engine.high_hz", fastest->hz);

    // Under load and coasting at like revs, in bands of 400 rpm. The revs rise so fast that only
    // the upper bands hold a whole window of each.
    std::map<int, std::pair<std::vector<Window>, std::vector<Window>>> bands;
    for (const Window& window : windows) {
        auto& [loaded, coasting] = bands[FloorToInt(window.rpm / 400)];
        if (window.throttle > 0.99f || window.throttle < 0.01f)
            (window.throttle > 0.5f ? loaded : coasting).push_back(window);
    }
    double gain = 0, pitchRatio = 0, compared = 0;
    for (const auto& [band, heard] : bands) {
        if (band < 8 || heard.first.empty() || heard.second.empty()) continue;
        const auto mean = [](const std::vector<Window>& of, float Window::* figure) {
            double sum = 0;
            for (const Window& window : of) sum += window.*figure;
            return sum / of.size();
        };
        gain += mean(heard.first, &Window::db) - mean(heard.second, &Window::db);
        pitchRatio += mean(heard.first, &Window::hz) / mean(heard.second, &Window::hz);
        ++compared;
    }
    Report("engine.load_gain_db", compared > 0 ? gain / compared : 0);
    // 1 when lifting off the throttle leaves the engine's note where it was.
    Report("engine.load_pitch_ratio", compared > 0 ? pitchRatio / compared : 0);
    Report("engine.listener_distance_m",
           Distance(Camera::Main()->GetNode().Position(), engine.GetNode().Position()));
}

/// Each clip on its own, as the synthesiser makes it.
void MeasureClips() {
    for (const std::string& name : Description::NamesIn("sounds")) {
        const Description sound = Description::Load("sounds/" + name + ".json");
        const std::vector<int16_t> samples = Synthesise(sound).samples;
        std::vector<float> levels(samples.size());
        std::ranges::transform(samples, levels.begin(),
                               [](int16_t sample) { return sample / 32768.0f; });
        float peak = 0, mean = 0, steepest = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            peak = std::max(peak, std::abs(levels[i]));
            mean += levels[i] / levels.size();
            if (i > 0) steepest = std::max(steepest, std::abs(levels[i] - levels[i - 1]));
        }
        const std::string key = "clip." + name;
        Report(key + ".peak", peak);
        Report(key + ".dc", mean);
        Report(key + ".loudness_db", LoudnessDb(levels));
        Report(key + ".steepest_jump", steepest);
        if (!sound.Get("loop", false)) continue;
        Report(key + ".join_jump", std::abs(levels.front() - levels.back()));
        // Twice round the loop, so that the join lies in the middle.
        std::vector<float> twice = levels;
        twice.insert(twice.end(), levels.begin(), levels.end());
        const auto around = static_cast<ptrdiff_t>(0.05f * AudioClip::kSampleRate);
        const auto join = static_cast<ptrdiff_t>(levels.size());
        Report(key + ".join_clickiness",
               Clickiness(std::span(twice).subspan(join - around, 2 * around)));
        Report(key + ".clickiness", Clickiness(levels));
    }
}

void MeasureSound() {
    MeasureClips();
    Application application({.display = Display::None,
                             .fixedFrameTime = 1.0f / kFramesPerSecond,
                             .seed = 1,
                             .mixesSound = true});
    RegisterContent();
    OpenFirstScene();
    ScriptRunner player(application, {.canDraw = false});
    for (const Moment& moment : kMoments) {
        Play(player, moment.approach);
        AudioRecording recording;
        Play(player, moment.heard);
        ReportHearing(moment.name, recording.Take());
        if (std::string_view(moment.name) != "idle") continue;
        MeasureRevving(player);
        MeasureWading(player);
    }
}

const BenchGroup kGroup("sound", MeasureSound);

}  // namespace
}  // namespace quib
