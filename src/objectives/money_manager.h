/// The only owner of the player's money and of the multiplier on what he earns. Both change here at
/// once and are kept in the saved game; nothing here checks that a spend is covered.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/event.h"
#include "truck/truck_options.h"

namespace quib {

class MoneyManager {
public:
    static constexpr int kStartingMoney = 20000;
    static constexpr int kPlainMultiplier = 100;  ///< Percent.

    /// The relative price of each powertrain level; all 0 until they have been calculated.
    static inline std::array<int, kPowertrainLevels> values{};
    /// The money or the multiplier has been written.
    static inline Event<> onChanged;

    static int CurrentMoney();
    /// The factor on rewards.
    static float CurrentMultiplier() { return MultiplierPercent() * 0.01f; }
    static int MultiplierPercent();
    /// For balances that come from elsewhere: these do not count as changes of the saved game.
    static void SetCurrentMoney(int money);
    static void SetMultiplierPercent(int percent);

    /// A reward: scaled by the multiplier, rounded up and counted in the statistics.
    static void EarnMoney(int moneyEarned);
    static void AddMoney(int money);
    static void SpendMoney(int moneySpent) { AddMoney(-moneySpent); }
    static void AddMultiplierCurrency(int percent);

    /// The balance as enciphered text.
    static std::string GetMoneyString();
    /// The amount in such a text, if it holds one. The balance stays as it is.
    static std::optional<int> SetMoney(std::string_view moneyString);

    /// Fetches the balances, and then syncs the saved game.
    static void GetCloudCurrency();
    /// Brings the balance up to date as far as that is possible, and then calls `purchase`.
    static void GetCloudCurrencyOnPurchase(const std::function<void()>& purchase);

    /// Fills `values` from the pricing that the remote settings' manager is configured with.
    static void CalculatePowertrainUpgradeCosts();
};

}  // namespace quib
