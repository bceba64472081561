#include "server/backend/throttle.h"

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

}  // namespace quib::server
