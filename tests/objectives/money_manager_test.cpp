/*
 * Checks how money is earned, spent, saved and read back. Each test prepares a saved state,
 * changes it through MoneyManager and reads the balance again. Damage is written straight into
 * Preferences, behind the manager's back, so that the next read has to notice it.
 */
#include "objectives/money_manager.h"

#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"
#include "persistence/saved_game_test.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"

namespace quib {
namespace {

using MoneyTest = SavedGameTest;

// At 125 percent the reward of 250 is 312.5, which rounds up to 313, so the balance is 1000 + 313
// + 100 - 400 = 1013. The index counts earning, adding and spending, but neither setting the
// balance nor raising the multiplier.
TEST_F(MoneyTest, OnlyRewardsAreMultipliedAndEachChangeCountsOnce) {
    SaveManager::SetTransactionIndices();
    MoneyManager::SetCurrentMoney(1000);
    MoneyManager::AddMultiplierCurrency(25);
    MoneyManager::EarnMoney(250);
    MoneyManager::AddMoney(100);
    MoneyManager::SpendMoney(400);

    EXPECT_EQ(MoneyManager::CurrentMoney(), 1013);
    EXPECT_EQ(StatisticsManager::overallStatistics.moneyEarned, 313);
    EXPECT_EQ(SaveManager::LoadTransactionIndex(), 3);
}

TEST_F(MoneyTest, TheSavedBalanceIsReadPastAnyPrefixAndADamagedOneIsNeverGuessed) {
    Preferences::SetString("CurrentMoney", SimplerAES::Encrypt("01234567892500"));
    EXPECT_EQ(MoneyManager::CurrentMoney(), 2500);
    // This change must come before the damage: it leaves a good copy of 2510 and marks the game as
    // one in which money has moved.
    MoneyManager::AddMoney(10);
    // Garbled, written without the prefix, and missing in a game in which money has changed
    // hands: it comes back from the copy kept beside it, and without that it is nothing.
    for (const bool isCopyLost : {false, true}) {
        for (const std::string& damaged :
             {std::string("2500"), SimplerAES::Encrypt("2500"), std::string()}) {
            SCOPED_TRACE(damaged);
            if (isCopyLost) Preferences::SetString("CurrentMoneyKept", "garbage");
            // The empty string stands for a missing key.
            damaged.empty() ? Preferences::DeleteKey("CurrentMoney")
                            : Preferences::SetString("CurrentMoney", damaged);
            EXPECT_EQ(MoneyManager::CurrentMoney(), isCopyLost ? 0 : 2510);
            EXPECT_THAT(Preferences::TakeNotice(), testing::Optional(testing::HasSubstr("money")));
            EXPECT_THAT(TakeLog(LogLevel::Failure), testing::SizeIs(1));
        }
    }
}

TEST_F(MoneyTest, ANewGameStartsWithTheStartingMoney) {
    SaveManager::SetTransactionIndices();
    EXPECT_EQ(MoneyManager::CurrentMoney(), MoneyManager::kStartingMoney);
    EXPECT_EQ(MoneyManager::MultiplierPercent(), MoneyManager::kPlainMultiplier);
    // The first purchase is taken from the starting money, although no balance had been set.
    MoneyManager::SpendMoney(100);
    EXPECT_EQ(MoneyManager::CurrentMoney(), MoneyManager::kStartingMoney - 100);
}

}  // namespace
}  // namespace quib
