/*
 * Runs the one group of measurements named on the command line. `BenchGroup` objects at namespace
 * scope enter their functions in the map behind `Groups()` before `main` starts, and `main`
 * accepts only those names. The parsed options land in one shared object, which the groups read
 * through `Options()` and `PlayOptions()`.
 */
#include <fstream>
#include <map>

#include <unistd.h>

#include "bench/bench.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/program.h"

namespace quib {
namespace {

// The map is built on first use, so groups in other source files can register in whatever order
// their statics are constructed.
std::map<std::string, std::function<void()>>& Groups() {
    static std::map<std::string, std::function<void()>> groups;
    return groups;
}

BenchOptions& MutableOptions() {
    static BenchOptions options;
    return options;
}

}  // namespace

const BenchOptions& Options() {
    return MutableOptions();
}

ApplicationOptions PlayOptions(float fixedFrameTime) {
    return {.display = Options().isDrawn ? Display::Offscreen : Display::None,
            .width = Options().size.first,
            .height = Options().size.second,
            .fixedFrameTime = fixedFrameTime,
            .seed = 1};
}

BenchGroup::BenchGroup(std::string name, std::function<void()> measure) {
    Groups()[std::move(name)] = std::move(measure);
}

void Report(std::string_view key, double value) {
    fmt::print("{} {:.6g}\n", key, value);
    // Flushed at once, so figures already measured survive a later crash.
    std::fflush(stdout);
}

double ResidentMib(int processId) {
    double totalPages = 0, residentPages = 0;
    // Process 0 stands for this one. If the file cannot be opened, both counts stay 0.
    std::ifstream(fmt::format("/proc/{}/statm", processId ? processId : getpid())) >> totalPages >>
        residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace quib

int main(int argc, char** argv) {
    using namespace quib;

    CLI::App program("Measures the game and prints one \"key value\" line per figure.",
                     "quib-bench");
    std::string group;
    program.add_option("group", group, "What to measure")
        ->required()
        ->check(CLI::IsMember(Groups()));
    program.add_option("--seconds", MutableOptions().seconds,
                       "Of simulated play, for the groups that play for a while");
    program.add_flag("--draw", MutableOptions().isDrawn, "Draw each frame offscreen");
    program.add_option("--size", MutableOptions().size, "Of the screen drawn on, such as 640x360")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));

    return RunProgram(program, argc, argv, [&] {
        // Declared before the group runs, so the player's home outlives it.
        const TemporaryFolder home;
        UsePlayerHome(home.Path());
        Groups().at(group)();
        return Log::FailureCount() == 0 ? 0 : 1;
    });
}
