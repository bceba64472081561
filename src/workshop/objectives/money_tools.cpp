/*
 * Works out a trial price list from a curve, shows old stored balances as text and as amounts, and
 * pays the reward for a video. The calculator runs only in a frame that finds its flag set, and
 * leaves its results in public fields; the balance viewer fills its labels at start. The three
 * components share no state.
 */
#include "workshop/objectives/money_tools.h"

#include "objectives/money_manager.h"
#include "online/cloud/old_balances.h"
#include "online/update_manager.h"
#include "persistence/simpler_aes.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace quib {
namespace {

/// In place of a text that does not decipher, so that the row does not look unfinished.
constexpr const char* kUnreadable = "\u2014";

}  // namespace

void UpgradeMoneyTest::Start() {
    std::vector<std::string> keys;
    for (const Curve::Key& key : curve.Keys())
        keys.push_back(fmt::format("({}, {})", key.time, key.value));
    Log::Info("Keys: {}", Join(keys, " "));
    if (!keys.empty()) Log::Info("First key: {}", keys.front());
}

void UpgradeMoneyTest::Update() {
    // The flag is read and cleared in one step, so one request gives one calculation and not one
    // in each frame.
    if (!std::exchange(calc, false)) return;
    prices.clear();
    total = 0;
    std::string text;
    for (int level = 1; level <= steps; ++level) {
        // The curve is read at the level's share of the steps: with 4 steps at 0.25, 0.5, 0.75 and
        // 1, never at 0. A start of 100, a factor of 0.5, a multiplier of 2 and an addition of 10
        // give 110. The cast keeps the division from being one of integers.
        const float price =
            startingMoney * curve.Evaluate(static_cast<float>(level) / steps) * multiplier +
            addition;
        prices.push_back(price);
        total += price;
        text += FloatText(price) + '\n';
    }
    Log::Info("{}", text);
}

void TestingCurrencySavesForIos::Start() {
    if (Preferences::HasKey(kOldMoneyKey)) {
        regularString->text = Preferences::GetString(kOldMoneyKey);
        regularAmount->text = SimplerAES::Decrypt(regularString->text).value_or(kUnreadable);
    }
    const std::string storeKey = std::string(kOldStorePrefix) + kOldMoneyKey;
    // One entry is read in two ways, as a number and as enciphered text, because the label pair
    // shows both readings side by side.
    if (Preferences::HasKey(storeKey)) {
        storeAmount->text = std::to_string(Preferences::GetInt(storeKey));
        storeString->text =
            SimplerAES::Decrypt(Preferences::GetString(storeKey)).value_or(kUnreadable);
    }
}

void VideoAdImplementation::AdEnded() {
    MoneyManager::AddMoney(UpdateManager::Instance()->GetAdValue());
}

}  // namespace quib
