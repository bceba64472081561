/*
 * Prints log messages to stderr and hands them to one listener. Write does both under a single
 * lock, so messages from several threads arrive one after another.
 */
#include "platform/log.h"

#include <atomic>
#include <mutex>

namespace quib {
namespace {

// Indexed by the value of LogLevel, so the order must follow that enum.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "failure"};

std::mutex mutex;
Log::Listener currentListener;
std::atomic<bool> isVerbose = false;
std::atomic<int> failureCount = 0;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (level == LogLevel::Failure) ++failureCount;
    if (level == LogLevel::Failure || isVerbose) {
        const std::string line =
            fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], text);
        std::fputs(line.c_str(), stderr);
    }
    // Called with the lock held: a listener that called Write or SetListener would lock the same
    // non-recursive mutex again.
    if (currentListener) currentListener(level, text);
}

void Log::SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void Log::SetListener(Listener listener) {
    const std::scoped_lock lock(mutex);
    currentListener = std::move(listener);
}

int Log::FailureCount() {
    return failureCount;
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

}  // namespace quib
