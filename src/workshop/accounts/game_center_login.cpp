/*
 * Stands in for a Game Center sign-in by waiting and then reporting failure, and chooses the
 * identifier by which a player is known. The log-in and the identifier do not depend on each
 * other.
 */
#include "workshop/accounts/game_center_login.h"

#include "online/messaging_auth.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

constexpr float kPatience = 3;  ///< s.
constexpr const char* kIdentifierKey = "GameCenterUniqueIdentifier";

std::string RandomIdentifier() {
    constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string identifier = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // Only the 32 places marked "x" are drawn, each from 36 symbols, so the dashes keep the
    // 8-4-4-4-12 grouping.
    for (char& symbol : identifier) {
        if (symbol == 'x') symbol = kSymbols[SecureRandom::Below(kSymbols.size())];
    }
    return identifier;
}

}  // namespace

// Returns at once, so "End" is logged about three seconds before the event is raised.
void GameCenterLogin::LoginWithGameCenter() {
    Log::Info("LoginWithGameCenter Start");
    After(kPatience, [] {
        Log::Info("Game Center Social Local User Authenticate Never Called... moving on");
        MessagingAuth::OnFailedToAuthorize();
    });
    Log::Info("LoginWithGameCenter End");
}

void GameCenterLogin::LinkGameCenterAccount() {
    Log::Info("LinkGameCenterAccount");
}

void GameCenterLogin::SetGameCenterStatus(bool enabled) {
    Preferences::SetInt("GameCenterStatus", enabled);
}

std::string GameCenterLogin::GetGameCenterUniqueIdentifier(const std::string& id) {
    // A stored identifier wins over any `id` passed later. A real id is returned without being
    // stored.
    if (!Preferences::HasKey(kIdentifierKey)) {
        if (ToLower(Trim(id)) != "unavailable player identification") return id;
        Preferences::SetString(kIdentifierKey, RandomIdentifier());
    }
    return Preferences::GetString(kIdentifierKey);
}

}  // namespace quib
