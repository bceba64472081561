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

int64_t Backoff::Fail(const std::string& key, int64_t nowMs) {
    const std::scoped_lock lock(mutex);
    // A key that has been quiet for twice the longest wait has given up, or forgotten.
    std::erase_if(records, [&](const auto& entry) {
        return entry.second.lastAt + 2 * maxWaitMs <= nowMs && entry.second.nextAt <= nowMs;
    });
    Record& record = records[key];
    record.lastAt = nowMs;
    // Each attempt is tried at the key's next turn, which comes a wait after the one before;
    // but never later than the longest wait from now, where those that come meanwhile share it.
    const int64_t turn = std::min(std::max(record.nextAt, nowMs), nowMs + maxWaitMs);
    const int beyond = ++record.failures - freeFailures;
    const int64_t wait =
        beyond > 0 ? std::min(maxWaitMs, int64_t{1000} << std::min(beyond - 1, 30)) : 0;
    record.nextAt = std::max(record.nextAt, turn + wait);
    return turn - nowMs;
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
