/// Limits how often something may be tried. Both kinds are safe to use from any thread, and both
/// forget a key once it has been quiet for a while, so a flood of keys cannot fill the memory.
#pragma once

#include <cstdint>
#include <initializer_list>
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

/// Takes an attempt from each throttle for the key, or, when one of them refuses, from none.
[[nodiscard]] bool TryAll(std::initializer_list<Throttle*> throttles, const std::string& key,
                          int64_t now);

/// A few free failures, and after them a wait between turns that doubles with each further one,
/// from 1 s up to `maxWaitMs`. An attempt is never refused: it waits for the key's next turn, which
/// comes within the longest wait however many others fail on the same key. Attempts that arrive
/// while a turn is awaited share it, and only the oldest of them is to be tried then, so holding
/// many attempts open at once gains no more tries than making them one after another.
class Backoff {
public:
    struct Turn {
        int64_t waitMs = 0;   ///< How long the attempt has to wait for its turn.
        bool isTried = true;  ///< False when an older attempt already has this turn.
    };

    Backoff(int freeFailures, int64_t maxWaitMs)
        : freeFailures(freeFailures), maxWaitMs(maxWaitMs) {}

    /// Counts the attempt as a failure until it is forgiven, so that many at once wait too, and
    /// gives it its turn.
    [[nodiscard]] Turn Fail(const std::string& key, int64_t nowMs);
    /// The attempt succeeded, and the key starts afresh.
    void Forgive(const std::string& key);
    /// The attempt was honest, but does not clear the key's record.
    void TakeBack(const std::string& key);

private:
    struct Record {
        int failures = 0;
        int64_t turnAt = 0;  ///< The key's latest turn, ms; still awaited while in the future.
        int64_t lastAt = 0;
    };

    int64_t WaitAfter(int failures) const;

    int freeFailures;
    int64_t maxWaitMs;
    std::mutex mutex;
    std::map<std::string, Record> records;
};

}  // namespace quib::server
