/*
 * For each old currency, gathers what the player has above the baseline, from the device and the
 * cloud copy, and sends it as a single request. The device's record goes only when the request has
 * succeeded or there is nothing to send.
 */
#include "online/cloud/old_balances.h"

#include "online/sign_in/sign_in_errors.h"
#include "persistence/game_saves.h"
#include "platform/backend.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

struct OldBalance {
    const char* key;
    const char* currency;
    int baseline;  ///< What every player had; only the rest is carried over.
};

constexpr OldBalance kOldBalances[] = {
    {kOldMoneyKey, backend::kMoney, 0},
    {kOldMultiplierKey, backend::kMultiplier, 100},
};

/// Kept as a number or as enciphered text.
int LocalAmount(const std::string& key) {
    if (const std::optional<int> number = Preferences::FindInt(key)) return *number;
    return ParseInt(GameSaves::LoadText(key, GameSaves::SaveType::Enciphered).value_or(""))
        .value_or(0);
}

}  // namespace

void ApplyOldCurrenciesToCloud(const Object& owner, const backend::TextMap& cloud) {
    for (const OldBalance& old : kOldBalances) {
        const std::string storeKey = std::string(kOldStorePrefix) + old.key;
        const auto surplus = [&](int amount) {
            // A multiplier of 130 gives 30; 100, or a missing one read as 0, gives 0. Widening
            // comes before the subtraction, so that cannot overflow.
            return std::max<int64_t>(0, int64_t{amount} - old.baseline);
        };
        // The two stores on the device are separate money and add up: 50 and 20 make 70. A cloud
        // value of 60 then changes nothing, while 90 would raise the amount to 90.
        int64_t amount = surplus(LocalAmount(old.key)) + surplus(LocalAmount(storeKey));
        // The cloud's value is a copy of some device's, not more money.
        if (cloud.contains(old.key))
            amount = std::max(amount, surplus(ParseInt(cloud.at(old.key)).value_or(0)));

        const auto forget = [old, storeKey](const backend::CurrencyChange& change) {
            GameSaves::DeleteText(old.key);
            Preferences::DeleteKey(storeKey);
            if (change.balanceChange > 0)
                Log::Info("Old {} money added: {}", old.currency, change.balanceChange);
        };
        if (amount == 0) {
            forget({});
        } else {
            // A failed request leaves the old record in place, so a later call finds the amount
            // again.
            Backend::Send(&owner, backend::ChangeCurrency{old.currency, amount, old.key}, forget,
                          OnBackendError);
        }
    }
}

}  // namespace quib
