/// Limits how often something may be tried. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace quib::server {

class Throttle {
public:
    Throttle(int maxAttempts, int64_t windowSeconds)
        : maxAttempts(maxAttempts), windowSeconds(windowSeconds) {}

    /// Counts an attempt before its outcome is known, so that many at once cannot slip through.
    /// False when the key has used up the attempts of its window.
    [[nodiscard]] bool Try(const std::string& key, int64_t now);
    /// Takes back an attempt that turned out to be honest.
    void Forgive(const std::string& key);

private:
    struct Window {
        int64_t endsAt = 0;
        int attempts = 0;
    };

    int maxAttempts;
    int64_t windowSeconds;
    std::mutex mutex;
    std::map<std::string, Window> windows;
};

}  // namespace quib::server
