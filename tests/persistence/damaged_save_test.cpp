// A saved game that has had a truck, parts and paint bought, damaged on the disk between two runs:
// a row removed, a value garbled, a byte flipped. What was paid for comes back, and the player is
// told; nothing is taken for a new game.
#include <sqlite3.h>

#include "garage/cart/purchase_manager.h"
#include "objectives/money_manager.h"
#include "online/cloud/currency_ledger.h"
#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "persistence/saved_game_test.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "protocol/backend_messages.h"
#include "truck/body_parts.h"

namespace quib {
namespace {

using enum GameSaves::SaveType;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kBalance = 15'600;
const std::string kRed = "1,0,0|1,0,0|1,0,0|1,0,0|1,0,0|1,0,0|1,0,0";

class DamagedSaveTest : public SavedGameTest {
protected:
    DamagedSaveTest() { StartLedger(); }

    void StartLedger() {
        Scenes::CreateNode("Cloud").AddComponent<CurrencyLedger>([](CurrencyLedger& ledger) {
            ledger.purses = {
                {backend::kMoney, MoneyManager::kStartingMoney, MoneyManager::CurrentMoney,
                 MoneyManager::SetCurrentMoney},
                {backend::kMultiplier, MoneyManager::kPlainMultiplier,
                 MoneyManager::MultiplierPercent, MoneyManager::SetMultiplierPercent},
            };
        });
        SaveManager::SetTransactionIndices();
    }

    /// What a player has saved who has bought his first truck, a tyre, paint and a part.
    void PlayAWhile() {
        SaveManager::SetFirstPlay(0);
        SaveManager::UnlockTruck("ZEre");
        SaveManager::SetCurrentTruck("ZEre");
        MoneyManager::SpendMoney(MoneyManager::kStartingMoney - kBalance);
        PurchaseManager::Init();
        PurchaseManager::Unlock(CartPurchaseType::TireHeight, 2);
        PurchaseManager::SaveUnlocks();
        truck->SetColors(ReadColors(kRed));
        FitBodyParts(*truck->bodyParts, {3});
        master->SetWheelOption(*truck, {0, 1, 1, 1, 1});
        master->SetPowertrainOption(*truck, {2, 1, 1});
        SaveManager::SaveTruckConfiguration();
    }

    static TruckMainSlave::Colors ReadColors(const std::string& text) {
        TruckMainSlave::Colors colors;
        const std::vector<std::string> slots = Split(text, '|');
        for (size_t i = 0; i < colors.size(); ++i) {
            const std::vector<std::string> rgb = Split(slots[i], ',');
            colors[i] = {std::stof(rgb[0]), std::stof(rgb[1]), std::stof(rgb[2])};
        }
        return colors;
    }

    /// Quits, runs the SQL on the file, and starts the game again as a new process would.
    void DamageAndRestart(const std::string& sql) {
        application.reset();
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open((Files::DataFolder() / "preferences.db").c_str(), &file), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(file);
        SaveGameStateManager::mainSaves = {};
        SaveGameStateManager::truckConfigurationSaves.clear();
        PurchaseManager::upgradeUnlocks.reset();
        for (const std::string& key : DamagedSaves()) ForgetDamagedSave(key);
        Restart();
        BuildScene();
        StartLedger();
    }

    static std::vector<std::string> Notices() {
        std::vector<std::string> notices;
        while (const auto notice = Preferences::TakeNotice()) notices.push_back(*notice);
        return notices;
    }
};

std::string Deleting(std::initializer_list<const char*> keys) {
    std::string sql;
    for (const char* key : keys)
        sql += fmt::format("DELETE FROM preferences WHERE key = '{}';", key);
    return sql;
}

std::string Garbling(const char* key) {
    return fmt::format("UPDATE preferences SET value = 'garbage' WHERE key = '{}';", key);
}

std::string Fitted(const TruckMainSlave& truck) {
    return fmt::format("{}", fmt::join(FittedBodyParts(*truck.bodyParts), ","));
}

TEST_F(DamagedSaveTest, WhatWasPaidForComesBackWhenItsValueIsMissingOrGarbled) {
    struct Case {
        const char* what;
        std::string sql;
        std::function<bool()> isBack;
        const char* notice;
    };
    // Each value once as this game saves it, and once as an older game did, with no check beside.
    const Case cases[] = {
        {"owned flag", Deleting({"ZEre"}), [] { return SaveManager::IsTruckUnlocked("ZEre"); },
         "come back"},
        {"unlock record", Deleting({"ZEreUpgradeUnlocks", "ZEreUpgradeUnlocksCheck"}),
         [] {
             PurchaseManager::Init();
             return PurchaseManager::CheckIfOwned(CartPurchaseType::TireHeight, 2);
         },
         "parts bought"},
        {"counter", Deleting({"transactionIndex"}),
         [] { return SaveManager::LoadTransactionIndex() == 1; }, "count of the changes"},
        {"garbled counter", Garbling("transactionIndex"),
         [] { return SaveManager::LoadTransactionIndex() == 1; }, "count of the changes"},
        {"ledger page", Deleting({"LedgerGC"}),
         [] { return !IsDamagedSave("LedgerGC") && !CurrencyLedger::HasConfirmed("GC"); },
         "confirmed of your money"},
        {"paint", Deleting({"ZEreCurrentColorOptions", "ZEreCurrentColorOptionsCheck"}),
         [this] {
             SaveManager::LoadColors();
             return truck->GetColorsString() == kRed;
         },
         "paint of the ZEre"},
        {"garbled paint", Garbling("ZEreCurrentColorOptions"),
         [this] {
             SaveManager::LoadColors();
             return truck->GetColorsString() == kRed;
         },
         "paint of the ZEre"},
        {"garbled parts", Garbling("ZEreCurrentParts"),
         [this] {
             SaveManager::LoadParts("ZEre");
             return Fitted(*truck) == "3";
         },
         "fitted parts"},
        {"missing parts", Deleting({"ZEreCurrentParts", "ZEreCurrentPartsCheck"}),
         [this] {
             SaveManager::LoadParts("ZEre");
             return Fitted(*truck) == "3";
         },
         "fitted parts"},
        {"garbled powertrain", Garbling("ZEreCurrentPowertrainOption"),
         [this] {
             SaveManager::LoadPowertrain();
             return master->GetPowertrainOption() == "2,1,1";
         },
         "powertrain"},
        {"missing wheels", Deleting({"ZEreCurrentWheelOption"}),
         [this] {
             SaveManager::LoadWheels();
             return master->GetWheelOption(*truck) == "0,1,1,1,1";
         },
         "wheels and tyres"},
    };
    PlayAWhile();
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.what);
        DamageAndRestart(damage.sql);
        EXPECT_TRUE(damage.isBack());
        EXPECT_THAT(Notices(), Contains(HasSubstr(damage.notice)));
        EXPECT_EQ(MoneyManager::CurrentMoney(), kBalance);
        EXPECT_THAT(DamagedSaves(), IsEmpty());
    }
}

TEST_F(DamagedSaveTest, AnOwnedFlagLostWithItsCopyIsKeptOutOfTheCloudCopy) {
    PlayAWhile();
    DamageAndRestart(Deleting({"ZEre", "ZEreKept", "ZEreKeptCheck"}));
    EXPECT_FALSE(SaveManager::IsTruckUnlocked("ZEre"));
    EXPECT_THAT(Notices(), Contains(HasSubstr("Sign in")));
    MainSaves::SetConfigurationFromLocal();
    EXPECT_FALSE(SaveGameStateManager::mainSaves.truckUnlocks.contains("ZEre"));
    EXPECT_EQ(SaveGameStateManager::mainSaves.truckUnlocks.at("Mule"), "0");
}

TEST_F(DamagedSaveTest, AMissingBalanceIsNeverANewGame) {
    PlayAWhile();
    // Also with the counter gone, as a game saved it before the checks were kept, and at last with
    // the copy kept beside the balance gone too.
    const std::string cases[] = {
        Deleting({"CurrentMoney", "transactionIndex"}),
        Deleting({"CurrentMoney", "CurrentMoneyCheck", "transactionIndex"}),
        Deleting({"CurrentMoney", "CurrentMoneyKept", "CurrentMoneyKeptCheck"}),
    };
    for (const std::string& sql : cases) {
        SCOPED_TRACE(sql);
        DamageAndRestart(sql);
        const bool isCopyLost = &sql == &cases[2];
        // Without the copy, nothing that the server confirmed is known, so it is nothing until
        // the player signs in.
        EXPECT_EQ(MoneyManager::CurrentMoney(), isCopyLost ? 0 : kBalance);
        EXPECT_THAT(Notices(), Contains(HasSubstr(isCopyLost ? "signed in" : "15,600")));
        EXPECT_THAT(TakeLog(LogLevel::Failure), testing::SizeIs(1));
    }
}

TEST_F(DamagedSaveTest, EveryByteOfAnEncipheredValueAndOfItsCheckIsChecked) {
    const std::string text = "quibwallet15600";
    const std::string cipher = SimplerAES::Encrypt(text);
    const std::string check = SimplerAES::Check("Value0", cipher);
    const size_t count = cipher.size() + check.size();
    for (size_t i = 0; i < count; ++i)
        GameSaves::SaveText(fmt::format("Value{}", i), text, Enciphered);
    // As a game saved it before the checks were kept.
    Preferences::SetString("Older", cipher);

    // Copy i has its byte i flipped, counting on from the cipher text into the check.
    std::string sql;
    for (size_t i = 0; i < count; ++i) {
        const bool isInCheck = i >= cipher.size();
        const std::string key = fmt::format("Value{}{}", i, isInCheck ? "Check" : "");
        const size_t at = isInCheck ? i - cipher.size() + 1 : i + 1;
        // The lowest bit of the character there, as (c | 1) - (c & 1).
        const std::string c = fmt::format("unicode(substr(value, {}, 1))", at);
        sql += fmt::format(
            "UPDATE preferences SET value = substr(value, 1, {0} - 1) || char(({1} | 1) - ({1} & "
            "1)) "
            "|| substr(value, {0} + 1) WHERE key = '{2}';",
            at, c, key);
    }
    DamageAndRestart(sql);

    for (size_t i = 0; i < count; ++i) {
        const std::string key = fmt::format("Value{}", i);
        EXPECT_EQ(GameSaves::LoadText(key, Enciphered), std::nullopt) << key;
        EXPECT_TRUE(IsDamagedSave(key)) << key;
    }
    EXPECT_EQ(GameSaves::LoadText("Older", Enciphered), text);
    EXPECT_TRUE(Preferences::HasKey("OlderCheck"));
    EXPECT_FALSE(IsDamagedSave("Older"));
}

}  // namespace
}  // namespace quib
