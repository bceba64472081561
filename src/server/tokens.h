/// Random, expiring tokens that stand for a player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/database.h"

namespace quib::server {

/// One use of tokens. A token is good for nothing but the purpose that it was issued for.
struct TokenPurpose {
    const char* name;
    int64_t seconds;  ///< How long one lasts.

    /// `now` is in seconds since 1970.
    std::string Issue(Transaction& db, std::string_view player, int64_t now) const;
    std::optional<std::string> PlayerOf(Transaction& db, std::string_view token, int64_t now) const;
    /// Like PlayerOf, and uses the token up.
    std::optional<std::string> Redeem(Transaction& db, std::string_view token, int64_t now) const;
    void RevokeAll(Transaction& db, std::string_view player) const;
};

inline constexpr TokenPurpose kSignInToken{"sign-in", 14 * 24 * 3600};
inline constexpr TokenPurpose kRoomToken{"room", 10 * 60};
inline constexpr TokenPurpose kResetToken{"reset", 3600};

}  // namespace quib::server
