/// Limits how often something may be tried. Both kinds are safe to use from any thread, and both
/// forget a key once it has been quiet for a while, so a flood of keys cannot fill the memory.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace quib::server {

/// So many attempts in a window of time that starts with the first.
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

/// A few free attempts, and after them a wait before each further one that doubles each time,
/// up to `maxWaitSeconds`. However long it goes on, the key may try again after that wait.
class Backoff {
public:
    Backoff(int freeAttempts, int64_t maxWaitSeconds)
        : freeAttempts(freeAttempts), maxWaitSeconds(maxWaitSeconds) {}

    /// Counts the attempt as a failure until it is forgiven, so that many at once wait too.
    /// False while the key has to wait.
    [[nodiscard]] bool Try(const std::string& key, int64_t now);
    /// Whether Try would let it, without counting. For a check against several.
    bool MayTry(const std::string& key, int64_t now);
    /// The attempt succeeded, and the key starts afresh.
    void Forgive(const std::string& key);
    /// The attempt was honest, but does not clear the key's record.
    void TakeBack(const std::string& key);

private:
    struct Record {
        int failures = 0;
        int64_t nextAt = 0;  ///< When the key may try again.
        int64_t lastAt = 0;
    };

    int freeAttempts;
    int64_t maxWaitSeconds;
    std::mutex mutex;
    std::map<std::string, Record> records;
};

}  // namespace quib::server
