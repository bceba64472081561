#include "server/backend/throttle.h"

#include <algorithm>
#include <vector>

namespace quib::server {

bool Throttle::Try(const std::string& key, int64_t now) {
    const std::scoped_lock lock(mutex);
    std::erase_if(windows, [now](const auto& entry) { return entry.second.endsAt <= now; });
    Window& window = windows.try_emplace(key, now + windowSeconds).first->second;
    if (window.attempts >= maxAttempts) return false;
    ++window.attempts;
    return true;
}

void Throttle::Forgive(const std::string& key) {
    const std::scoped_lock lock(mutex);
    const auto found = windows.find(key);
    if (found != windows.end() && --found->second.attempts <= 0) windows.erase(found);
}

bool TryAll(std::initializer_list<Throttle*> throttles, const std::string& key, int64_t now) {
    std::vector<Throttle*> taken;
    for (Throttle* throttle : throttles) {
        if (!throttle->Try(key, now)) {
            for (Throttle* given : taken) given->Forgive(key);
            return false;
        }
        taken.push_back(throttle);
    }
    return true;
}

Backoff::Turn Backoff::Fail(const std::string& key, int64_t nowMs) {
    const std::scoped_lock lock(mutex);
    // A key that has been quiet for twice the longest wait has given up, or forgotten.
    std::erase_if(records, [&](const auto& entry) {
        return entry.second.lastAt + 2 * maxWaitMs <= nowMs && entry.second.turnAt <= nowMs;
    });
    Record& record = records[key];
    record.lastAt = nowMs;
    const int failuresBefore = record.failures++;
    if (record.turnAt > nowMs) return {record.turnAt - nowMs, false};
    // The turn before has passed, so this attempt opens the next, a wait after it; and as that
    // wait is at most the longest, so is this attempt's.
    record.turnAt = std::max(nowMs, record.turnAt + WaitAfter(failuresBefore));
    return {record.turnAt - nowMs, true};
}

int64_t Backoff::WaitAfter(int failures) const {
    const int beyond = failures - freeFailures;
    return beyond > 0 ? std::min(maxWaitMs, int64_t{1000} << std::min(beyond - 1, 30)) : 0;
}

void Backoff::Forgive(const std::string& key) {
    const std::scoped_lock lock(mutex);
    records.erase(key);
}

void Backoff::TakeBack(const std::string& key) {
    const std::scoped_lock lock(mutex);
    const auto found = records.find(key);
    if (found != records.end() && --found->second.failures <= 0) records.erase(found);
}

}  // namespace quib::server
