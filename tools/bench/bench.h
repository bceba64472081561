/// A group of benchmarks. Each one is a constant in its own source file:
///
///     const BenchGroup kGroup("drive", MeasureDriving);
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace quib {

struct BenchGroup {
    /// `measure` starts its own Application. The player's folders are temporary ones.
    BenchGroup(std::string name, std::function<void()> measure);
};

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
