#include "objectives/money_manager.h"

#include <algorithm>
#include <limits>

#include "objectives/statistics_manager.h"
#include "online/cloud/currency_ledger.h"
#include "online/save_game_state_manager.h"
#include "online/update_manager.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

constexpr char kMoneyKey[] = "CurrentMoney";
constexpr char kMultiplierKey[] = "CurrentMultiplier";
/// Pads a saved number. It is no secret, and reading skips it unseen.
constexpr std::string_view kPrefix = "quibwallet";

int Load(const char* key, int fallback) {
    const std::optional<std::string> stored = Preferences::FindString(key);
    if (!stored) return fallback;
    const std::string text = SimplerAES::Decrypt(*stored).value_or("");
    const std::optional<int> value = ParseInt(text.substr(std::min(text.size(), kPrefix.size())));
    if (!value) ReportDamagedSave(key, *stored);
    return value.value_or(fallback);
}

void Save(const char* key, int value) {
    Preferences::SetString(key, SimplerAES::Encrypt(std::string(kPrefix) + std::to_string(value)));
    MoneyManager::onChanged();
}

void TellBackend() {
    CurrencyLedger::Settle();
    SaveGameStateManager::SyncCloudData();
}

}  // namespace

int MoneyManager::CurrentMoney() {
    return Load(kMoneyKey, kStartingMoney);
}

int MoneyManager::MultiplierPercent() {
    return Load(kMultiplierKey, kPlainMultiplier);
}

void MoneyManager::SetCurrentMoney(int money) {
    Save(kMoneyKey, money);
}

void MoneyManager::SetMultiplierPercent(int percent) {
    Save(kMultiplierKey, percent);
}

void MoneyManager::EarnMoney(int moneyEarned) {
    const int paid = CeilToInt(CurrentMultiplier() * static_cast<float>(moneyEarned));
    AddMoney(paid);
    StatisticsManager::AddToTruckMoneyEarned(SaveManager::GetCurrentTruck(), paid);
}

void MoneyManager::AddMoney(int money) {
    SaveManager::IncrementTransactionIndex();
    const int64_t sum = static_cast<int64_t>(CurrentMoney()) + money;
    SetCurrentMoney(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
    TellBackend();
}

void MoneyManager::AddMultiplierCurrency(int percent) {
    SetMultiplierPercent(MultiplierPercent() + percent);
    TellBackend();
}

std::string MoneyManager::GetMoneyString() {
    return SimplerAES::Encrypt(std::to_string(CurrentMoney()));
}

std::optional<int> MoneyManager::SetMoney(std::string_view moneyString) {
    return ParseInt(SimplerAES::Decrypt(moneyString).value_or(""));
}

void MoneyManager::GetCloudCurrency() {
    CurrencyLedger::Refresh([] { SaveGameStateManager::SyncCloudData(); });
}

void MoneyManager::GetCloudCurrencyOnPurchase(const std::function<void()>& purchase) {
    CurrencyLedger::Refresh(purchase);
}

void MoneyManager::CalculatePowertrainUpgradeCosts() {
    const UpdateManager& settings = *UpdateManager::Instance();
    const PowertrainUpgradePricing& pricing = settings.powertrainPricing;
    const float step = 1.0f / pricing.steps;
    for (int level = 1; level <= std::min(pricing.steps, kPowertrainLevels); ++level) {
        const float factor = settings.powertrainPricingCurve.Evaluate(step * level);
        values[level - 1] = static_cast<int>(pricing.startingMoney * factor * pricing.multiplier +
                                             pricing.addition);
    }
}

}  // namespace quib
