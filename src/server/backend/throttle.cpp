#include "server/backend/throttle.h"

#include <algorithm>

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

bool Backoff::Try(const std::string& key, int64_t now) {
    const std::scoped_lock lock(mutex);
    // A key that has been quiet for twice the longest wait has given up, or forgotten.
    std::erase_if(records, [&](const auto& entry) {
        return entry.second.lastAt + 2 * maxWaitSeconds <= now && entry.second.nextAt <= now;
    });
    Record& record = records[key];
    if (now < record.nextAt) return false;
    record.lastAt = now;
    const int beyond = ++record.failures - freeAttempts;
    if (beyond > 0) {
        const int doublings = std::min(beyond - 1, 30);
        record.nextAt = now + std::min(maxWaitSeconds, int64_t{1} << doublings);
    }
    return true;
}

bool Backoff::MayTry(const std::string& key, int64_t now) {
    const std::scoped_lock lock(mutex);
    const auto found = records.find(key);
    return found == records.end() || found->second.nextAt <= now;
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
