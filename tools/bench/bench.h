/// A group of benchmarks. Each one is a constant in its own source file:
///
///     const BenchGroup kGroup("drive", MeasureDriving);
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace quib {

struct BenchGroup {
    /// `measure` starts its own Application. The player's folders are temporary ones.
    BenchGroup(std::string name, std::function<void()> measure);
};

/// What the command line asks of the groups that play for a given time.
struct BenchOptions {
    double seconds = 0;                   ///< Of simulated play; 0 leaves the length to the group.
    bool isDrawn = false;                 ///< Each frame is drawn offscreen.
    std::pair<int, int> size{1280, 720};  ///< Of the offscreen screen, pixels.
};
const BenchOptions& Options();

struct ApplicationOptions;
/// An application that draws offscreen at the asked size when the frames are to be drawn, and
/// otherwise not at all, on a fixed clock.
ApplicationOptions PlayOptions(float fixedFrameTime = 0.02f);

/// Prints one figure as "key value".
void Report(std::string_view key, double value);

/// The resident memory of a process, MiB; 0 is this one.
double ResidentMib(int processId = 0);

class Stopwatch {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace quib
