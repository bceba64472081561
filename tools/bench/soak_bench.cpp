#include <malloc.h>

#include "bench/bench.h"
#include "bots/script_runner.h"
#include "content/content.h"
#include "objectives/money_manager.h"
#include "persistence/save_manager.h"
#include "platform/log.h"
#include "platform/render/graphics.h"

namespace quib {
namespace {

constexpr double kDefaultSeconds = 600;
constexpr double kSampleSeconds = 60;
constexpr double kReportEverySeconds = 300;
constexpr int kFrameRate = 30;
constexpr int kRichMoney = 5'000'000;
/// Owned at the start; the others can be bought.
constexpr std::array kOwnedTrucks = {"ZEre", "Tarn", "Mulo"};

constexpr std::array kReachGarage = {"wait Building", "wait Loading/LoadingWorld hidden",
                                     "wait Fader hidden", "wait Bar/Drive", "wait 1"};

/// A player who has played a while: with money, and a choice of trucks to drive.
void WriteRichSave() {
    SaveManager::SetFirstPlay(0);
    for (const char* truck : kOwnedTrucks) SaveManager::UnlockTruck(truck);
    SaveManager::SetCurrentTruck(kOwnedTrucks.front());
    MoneyManager::SetCurrentMoney(kRichMoney);
}

/// What the program's own allocations hold, MiB, however much of the heap is resident.
double HeapInUseMib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// MiB per hour, by least squares over the samples (simulated s, MiB).
double Slope(std::span<const std::pair<double, double>> samples) {
    double meanT = 0, meanM = 0;
    for (const auto& [t, m] : samples) meanT += t / samples.size(), meanM += m / samples.size();
    double covariance = 0, variance = 0;
    for (const auto& [t, m] : samples) {
        covariance += (t - meanT) * (m - meanM);
        variance += (t - meanT) * (t - meanT);
    }
    return variance > 0 ? covariance / variance * 3600 : 0;
}

/// Random play from the garage of a rich player, with the resident memory sampled once a simulated
/// minute. The growth is that of the second half, when what the game keeps for good is loaded.
void MeasureSoak() {
    const double seconds = Options().seconds > 0 ? Options().seconds : kDefaultSeconds;
    Application application(PlayOptions(1.0f / kFrameRate));
    WriteRichSave();
    RegisterContent();
    OpenFirstScene();
    ScriptRunner player(application,
                        {.canDraw = Options().isDrawn, .stopsAtFailure = false, .isQuiet = true});
    Graphics::isDrawingWanted = Options().isDrawn;
    for (const char* line : kReachGarage) player.Run(line);

    const Stopwatch watch;
    std::vector<std::pair<double, double>> samples{{0, ResidentMib()}};
    Report("rss_start_mib", samples.front().second);
    const double heapAtStart = HeapInUseMib();
    Report("heap_start_mib", heapAtStart);
    bool hasHung = false;
    for (double played = 0; played < seconds && !hasHung; played += kSampleSeconds) {
        try {
            player.Run(fmt::format("monkey {}", kSampleSeconds));
        } catch (const std::exception& error) {
            fmt::print(stderr, "quib-bench: {}\n", error.what());
            hasHung = true;
        }
        samples.emplace_back(played + kSampleSeconds, ResidentMib());
        if (std::fmod(samples.back().first, kReportEverySeconds) == 0) {
            Report(fmt::format("rss_mib_at_{:.0f}s", samples.back().first), samples.back().second);
            Report(fmt::format("heap_mib_at_{:.0f}s", samples.back().first), HeapInUseMib());
        }
    }

    const ScriptRunner::MonkeyRecord& record = player.Record();
    double peak = 0;
    for (const auto& sample : samples) peak = std::max(peak, sample.second);
    Report("rss_end_mib", samples.back().second);
    Report("rss_peak_mib", peak);
    Report("heap_end_mib", HeapInUseMib());
    Report("rss_growth_mib_per_hour", Slope(std::span(samples).subspan(samples.size() / 2)));
    Report("played_s", samples.back().first);
    Report("wall_s", watch.Seconds());
    Report("errors", Log::FailureCount());
    Report("hangs", hasHung);
    Report("longest_cover_s", record.longestCoverSeconds);
    Report("driving_s", record.drivingSeconds);
    Report("worlds_visited", static_cast<double>(record.worlds.size()));
    Report("trucks_driven", static_cast<double>(record.trucks.size()));
}

const BenchGroup kGroup("soak", MeasureSoak);

}  // namespace
}  // namespace quib
