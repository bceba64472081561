#include "objectives/money_manager.h"

#include <algorithm>
#include <limits>

#include "objectives/statistics_manager.h"
#include "online/cloud/currency_ledger.h"
#include "online/save_game_state_manager.h"
#include "online/update_manager.h"
#include "persistence/game_saves.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "persistence/simpler_aes.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "protocol/backend_messages.h"

namespace quib {
namespace {

constexpr char kMoneyKey[] = "CurrentMoney";
constexpr char kMultiplierKey[] = "CurrentMultiplier";
/// Pads a saved number. It is no secret, and reading skips it unseen.
constexpr std::string_view kPrefix = "quibwallet";

constexpr auto kForm = GameSaves::SaveType::Enciphered;

void Save(const char* key, int value) {
    const std::string text = std::string(kPrefix) + std::to_string(value);
    GameSaves::SaveText(key, text, kForm);
    GameSaves::KeepCopy(key, text);
    MoneyManager::onChanged();
}

std::optional<int> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return ParseInt(text->substr(std::min(text->size(), kPrefix.size())));
}

/// A balance that cannot be read is never guessed at, for a guess would be money gained or lost.
int Recover(const char* key, const char* currency, const char* what) {
    Log::Failure("The saved {} is damaged or missing", what);
    if (const std::optional<int> kept = Parse(GameSaves::FindKeptCopy(key))) {
        Save(key, *kept);
        Preferences::Tell(
            fmt::format("Your {} could not be read from the saved game. It is back "
                        "at {}, from the copy kept beside it.",
                        what, GroupedText(*kept)));
        return *kept;
    }
    const auto [balance, isConfirmed] = CurrencyLedger::Recover(currency);
    Save(key, balance);
    Preferences::Tell(
        isConfirmed
            ? fmt::format("Your {} could not be read from the saved game. It is back at {}, as the "
                          "server last confirmed it.",
                          what, GroupedText(balance))
            : fmt::format("Your {} could not be read from the saved game. It is nothing for now, "
                          "and becomes what the server holds once you are signed in.",
                          what));
    return balance;
}

/// `isAlwaysStored`: whether the game is one that has stored the balance, so that it is lost
/// when missing.
int Load(const char* key, const char* currency, const char* what, int fallback,
         bool (*isAlwaysStored)()) {
    const std::optional<std::string> text = GameSaves::LoadText(key, kForm);
    if (const std::optional<int> value = Parse(text)) {
        // A game saved before the copies were kept gets one now.
        if (!GameSaves::HasKeptCopy(key)) GameSaves::KeepCopy(key, *text);
        return *value;
    }
    if (Preferences::HasKey(key) || IsDamagedSave(key) || isAlwaysStored()) {
        return Recover(key, currency, what);
    }
    // From now on the game has it stored, and a missing one is damaged.
    Save(key, fallback);
    return fallback;
}

void TellBackend() {
    CurrencyLedger::Settle();
    SaveGameStateManager::SyncCloudData();
}

}  // namespace

int MoneyManager::CurrentMoney() {
    // Every change of the balance counts as a transaction, and stores it.
    return Load(kMoneyKey, backend::kMoney, "money", kStartingMoney, [] {
        return SaveManager::HasChangedHands() || CurrencyLedger::HasConfirmed(backend::kMoney);
    });
}

int MoneyManager::MultiplierPercent() {
    return Load(kMultiplierKey, backend::kMultiplier, "earnings multiplier", kPlainMultiplier,
                [] { return CurrencyLedger::HasConfirmed(backend::kMultiplier); });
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
    // Read first: a balance never stored, in a game in which something has changed hands, is lost.
    const int64_t sum = static_cast<int64_t>(CurrentMoney()) + money;
    SaveManager::IncrementTransactionIndex();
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
