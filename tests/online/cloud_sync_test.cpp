/*
 * Plays one account on several devices against a server and checks that money and trucks survive
 * outages, lost answers, take-overs and damaged saves. A device changes its local save first; the
 * change reaches the server when there is a connection, and a later start or login brings the
 * server's state to the device. StartOn and its relatives choose the device, and Settle gives
 * outstanding requests time to finish before a check. Most checks compare the local balance with
 * the one on the server, since a change lost or sent twice would make one of them wrong.
 */
#include <thread>

#include "bots/child_process.h"
#include "objectives/money_manager.h"
#include "online/cloud/old_balances.h"
#include "online/online_test.h"
#include "persistence/save_manager.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "support/bad_network.h"

namespace quib {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::SizeIs;

// The balance of a new game, from which the expected amounts are counted.
constexpr int kStart = 20'000;

class CloudSyncTest : public OnlineTest {
protected:
    static int Money() { return MoneyManager::CurrentMoney(); }

    // The answer arrives through a callback that writes to a local variable, so Settle must run
    // before the return. If no answer comes the result stays -1, which cannot be mistaken for an
    // empty balance.
    int64_t OnServer(const char* currency) {
        int64_t balance = -1;
        Backend::Send(nullptr, backend::GetInventory{}, [&](backend::Inventory inventory) {
            balance = inventory.balances[currency];
        });
        Settle();
        return balance;
    }
    int64_t MoneyOnServer() { return OnServer(backend::kMoney); }

    // Takes the notices as well as listing them, so a second call returns just those that came in
    // between.
    static std::vector<std::string> Notices() {
        std::vector<std::string> notices;
        while (const auto notice = Preferences::TakeNotice()) notices.push_back(*notice);
        return notices;
    }

    // Pays, unlocks and saves the parts as separate steps. Nothing here checks that the money
    // suffices.
    static void Buy(int truck, int price) {
        MoneyManager::SpendMoney(price);
        SaveManager::UnlockTruck(Truck(truck));
        SaveManager::SaveUpgradeUnlocks(Truck(truck), "upgrades");
    }
    // Needs both the unlock and the parts, as the two are saved under separate keys and can arrive
    // or be lost separately.
    static bool Owns(int truck) {
        return SaveManager::IsTruckUnlocked(Truck(truck)) &&
               SaveManager::LoadUpgradeUnlocks(Truck(truck)) == "upgrades";
    }
};

// The tablet has five changes of money against a single purchase on the phone, yet the account's
// state wins at login. The tablet's five coins are not added either: the balance is 13,000 and not
// 13,005.
TEST_F(CloudSyncTest, ATruckFollowsItsOwnerToADeviceThatHadPlayedMore) {
    StartOn("tablet", /*hasServer=*/false);
    for (int i = 0; i < 5; ++i) MoneyManager::AddMoney(1);
    SignUpOn("phone");
    Buy(kTruckCount - 1, 7000);
    Settle();

    LogInOn("tablet");
    EXPECT_TRUE(HasStarted());
    EXPECT_TRUE(Owns(kTruckCount - 1));
    EXPECT_EQ(Money(), kStart - 7000);
    EXPECT_EQ(MoneyOnServer(), kStart - 7000);
}

TEST_F(CloudSyncTest, WhatHappenedOfflineArrivesOnce) {
    StartOn("phone", /*hasServer=*/false);
    MoneyManager::AddMoney(500);
    SignUpOn("phone");
    EXPECT_EQ(MoneyOnServer(), kStart + 500);

    StartOn("phone", /*hasServer=*/false);
    Buy(3, 2000);
    // The second start has nothing new to send. Sending the purchase again would leave 16,500
    // instead of 18,500.
    for (int start = 0; start < 2; ++start) {
        StartOn("phone");
        EXPECT_EQ(Money(), kStart - 1500);
        EXPECT_EQ(MoneyOnServer(), kStart - 1500);
    }
    LogInOn("tablet");
    EXPECT_TRUE(Owns(3));
}

TEST_F(CloudSyncTest, LostAnswersAndOutagesLeaveTheBalanceExact) {
    SignUpOn("phone");
    int expected = kStart;
    // The fixed seed repeats the same amounts and waits in each run.
    Random random(7);
    for (int round = 0; round < 6; ++round) {
        // Rounds 1 and 4 are outages; the others end the game while a request is under way.
        const bool isOutage = round % 3 == 1;
        if (isOutage) server.Stop();
        for (int change = random.RangeInt(1, 4); change > 0; --change) {
            const int amount = random.RangeInt(-300, 500);
            amount < 0 ? MoneyManager::SpendMoney(-amount) : MoneyManager::AddMoney(amount);
            expected += amount;
        }
        if (isOutage) {
            // Lets the requests fail while the server is down. The random wait after its return
            // then ends before or after a new attempt, and the local balance must be right in both
            // cases.
            Settle();
            server.Start();
            RunSeconds(random.Range(0, 30));
        } else {
            // The server carries the first request out, and the game ends before it hears of that.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            StartOn("phone");
        }
        EXPECT_EQ(Money(), expected) << round;
    }
    // Time for the last attempts to get through before the server's balance is compared.
    RunSeconds(30);
    EXPECT_EQ(MoneyOnServer(), expected);
}

TEST_F(CloudSyncTest, RequestsDroppedDelayedAndRepeatedAndKillsLeaveTheBalanceExact) {
    using enum BadNetwork::Fate;
    const TemporaryFolder data;
    // A server in its own process, with its data in a folder, can be killed and started again
    // without losing what it had stored.
    std::optional<ServerProcess> process(data.Path());
    const int port = process->address.port;
    BadNetwork network(process->address);
    // Must be set before signing up, so that the requests pass through the bad network.
    address = network.Address();
    SignUpOn("phone");

    int expected = kStart;
    Random random(11);
    for (int round = 0; round < 24; ++round) {
        const BadNetwork::Fate fates[] = {Dropped, Delayed, Unanswered, Repeated};
        // Fates change in a cycle of four and kills come every fifth round, in rounds 4, 9, 14 and
        // 19, so each fate meets one kill.
        network.Impose(fates[round % std::size(fates)]);
        const int amount = random.RangeInt(-300, 500);
        amount < 0 ? MoneyManager::SpendMoney(-amount) : MoneyManager::AddMoney(amount);
        expected += amount;
        // The old process is destroyed before the new one is made. The same folder and port let
        // the game and the network carry on with the address they know.
        if (round % 5 == 4) process.emplace(data.Path(), port);
        Settle();
        // So a late request comes now before its second attempt, and now after it.
        if (random.Chance(0.3f)) network.DeliverLateRequests();
        ASSERT_EQ(Money(), expected) << round;
    }
    network.Impose(Delivered);
    RunSeconds(30);
    Settle();
    // Some requests must still be waiting here, or the test would prove nothing about late ones.
    // They arrive after the balance has settled and must not change it.
    EXPECT_GT(network.DeliverLateRequests(), 0);

    LogInOn("tablet");
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(MoneyOnServer(), expected);
}

TEST_F(CloudSyncTest, ATakeOverDoesNotRefundAPurchaseWhoseAnswerWasLost) {
    BadNetwork network(server.Address());
    address = network.Address();
    SignUpOn("phone");
    // The server takes the 7000, but the phone does not hear of it. Other requests still get their
    // answers, so the cloud copy with the truck can be saved.
    network.Impose(BadNetwork::Fate::Unanswered, backend::ChangeCurrency::kName);
    Buy(1, 7000);
    SaveGameStateManager::SaveToCloud();
    Settle();

    network.Impose(BadNetwork::Fate::Delivered);
    LogInOn("tablet");
    Buy(2, 1000);
    Settle();

    StartOn("phone");
    EXPECT_TRUE(Owns(1) && Owns(2));
    // Each purchase is charged once: 20,000 - 7000 - 1000 = 12,000, although the phone still held
    // the first as unconfirmed when the tablet took over.
    EXPECT_EQ(Money(), kStart - 8000);
    EXPECT_EQ(MoneyOnServer(), kStart - 8000);
}

TEST_F(CloudSyncTest, TheDeviceThatIsBehindTakesTheCloudCopyAndDoesNotOverwriteIt) {
    SignUpOn("phone");
    LogInOn("tablet");
    Buy(1, 1000);
    Buy(2, 1000);
    Settle();

    StartOn("phone", /*hasServer=*/false);
    // One purchase offline stands against two in the cloud, so the phone is behind. Its truck is
    // dropped and its 9000 is not charged, which leaves 18,000 from the tablet's purchases.
    Buy(4, 9000);
    StartOn("phone");
    EXPECT_TRUE(Owns(1) && Owns(2));
    EXPECT_FALSE(Owns(4));
    EXPECT_EQ(Money(), kStart - 2000);
}

TEST_F(CloudSyncTest, TrucksThatATakeOverMissedAreFetchedAtTheNextStart) {
    const int last = kTruckCount - 1;
    SignUpOn("phone");
    Buy(last, 1000);
    Settle();

    StartOn("tablet");
    MessagingAuth::OnLoginEmailUserPressed(kEmail, kPassword);
    // Logs in by hand to stop the server halfway, when the unlock has arrived but the parts have
    // not. The assertion below makes sure that this moment was caught.
    ASSERT_TRUE(RunUntil([&] { return SaveManager::IsTruckUnlocked(Truck(last)); }));
    server.Stop();
    Settle();
    EXPECT_TRUE(HasStarted());
    ASSERT_FALSE(Owns(last));

    server.Start();
    StartOn("tablet");
    EXPECT_TRUE(Owns(last));
}

// Each device can afford its own purchase, but together they cost 30,000 of 20,000. The balance
// stops at 0 instead of going to -10,000.
TEST_F(CloudSyncTest, MoneySpentOnTwoDevicesEndsAtNothing) {
    SignUpOn("phone");
    LogInOn("tablet");
    Buy(1, 15'000);
    Settle();

    StartOn("phone", /*hasServer=*/false);
    Buy(2, 15'000);
    StartOn("phone");
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(MoneyOnServer(), 0);
}

/// Damages the saved balance while the game is closed, in each way that it can be damaged, and
/// the copy kept beside it.
void Damage(int how) {
    // Case 0 cannot be deciphered, case 1 is enciphered properly but holds no readable balance,
    // and case 2 removes the key.
    const std::string bad[] = {"garbage", SimplerAES::Encrypt("quibwallet4,400")};
    how < 2 ? Preferences::SetString("CurrentMoney", bad[how])
            : [] { Preferences::DeleteKey("CurrentMoney"); }();
    Preferences::SetString("CurrentMoneyKept", "garbage");
}

// With the kept copy ruined too, the 50,000 that the server last confirmed is what remains. The
// repair must not count as a change, or the server's balance would move as well.
TEST_F(CloudSyncTest, ADamagedBalanceReturnsToWhatTheServerConfirmedAndSendsNothing) {
    SignUpOn("phone");
    MoneyManager::AddMoney(30'000);
    Settle();
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        Damage(how);
        StartOn("phone");
        EXPECT_EQ(Money(), 50'000);
        EXPECT_EQ(MoneyOnServer(), 50'000);
        EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("50,000")));
        EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    }
}

// The 15,600 spent offline is lost with the damaged balance. The 500 added afterwards is known as
// a change, so signing up gives 20,000 + 500 and not 500 alone.
TEST_F(CloudSyncTest, ADamagedBalanceThatNoServerConfirmedIsNothingUntilTheServersIsKnown) {
    StartOn("phone", /*hasServer=*/false);
    MoneyManager::SpendMoney(15'600);
    Damage(0);
    StartOn("phone", /*hasServer=*/false);
    EXPECT_EQ(Money(), 0);
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("signed in")));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    MoneyManager::AddMoney(500);

    SignUpOn("phone");
    EXPECT_EQ(Money(), kStart + 500);
    EXPECT_EQ(MoneyOnServer(), kStart + 500);
}

TEST_F(CloudSyncTest, ADamagedRecordOfAPurchaseComesBackFromTheCloudCopy) {
    SignUpOn("phone");
    Buy(3, 5000);
    Settle();
    // And the copies kept beside them.
    for (const std::string& key : {Truck(3), Truck(3) + "UpgradeUnlocks"}) {
        Preferences::SetString(key, "garbage");
        Preferences::SetString(key + "Kept", "garbage");
    }

    StartOn("phone", /*hasServer=*/false);
    EXPECT_FALSE(SaveManager::IsTruckUnlocked(Truck(3)));
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr(Truck(3))));
    // Builds the copy meant for the cloud from the local save. The unreadable truck must be left
    // out of it and not entered as locked, which could overwrite the good record on the server.
    MainSaves::SetConfigurationFromLocal();
    EXPECT_FALSE(SaveGameStateManager::mainSaves.truckUnlocks.contains(Truck(3)));

    StartOn("phone");
    EXPECT_TRUE(Owns(3));
    const std::vector<std::string> notices = Notices();
    EXPECT_THAT(notices, Contains(HasSubstr("own the Truck3 has come back from the copy of your "
                                            "game on the server")));
    EXPECT_THAT(notices, Contains(HasSubstr("parts bought for the Truck3 has come back")));
    // Once the records are back, no notice may still speak of waiting for them.
    EXPECT_THAT(notices, Not(Contains(HasSubstr("until then"))));
    LogInOn("tablet");
    EXPECT_TRUE(Owns(3));
    EXPECT_EQ(Money(), kStart - 5000);
}

TEST_F(CloudSyncTest, AMissingMultiplierComesBackAsTheServerConfirmedIt) {
    SignUpOn("phone");
    Backend::Send(nullptr, backend::UpdateUserData{{{kOldMultiplierKey, "150"}}});
    Settle();
    StartOn("phone");
    StartOn("phone");
    ASSERT_EQ(MoneyManager::MultiplierPercent(), 150);
    // With the check beside it, so that only the server's confirmation tells it was saved.
    GameSaves::DeleteText("CurrentMultiplier");

    StartOn("phone");
    EXPECT_EQ(MoneyManager::MultiplierPercent(), 150);
    // Still 150, so the restored multiplier was not credited to the server a second time.
    EXPECT_EQ(OnServer(backend::kMultiplier), 150);
    EXPECT_THAT(Notices(), Contains(HasSubstr("multiplier")));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
}

TEST_F(CloudSyncTest, AMissingRecordOfWhatTheServerConfirmedSendsNothing) {
    SignUpOn("phone");
    Buy(1, 4400);
    Settle();
    // Empties the log of the purchase itself, so that the check in the loop sees what the starts
    // write.
    TakeLog(LogLevel::Info);
    for (const bool isCopyLost : {false, true}) {
        SCOPED_TRACE(isCopyLost);
        GameSaves::DeleteText("LedgerGC");
        // The first pass can use the kept copy and the second has neither. In both, sending the
        // 4400 again would leave 11,200 instead of 15,600.
        if (isCopyLost) GameSaves::DeleteText("LedgerGCKept");
        StartOn("phone");
        EXPECT_EQ(Money(), kStart - 4400);
        EXPECT_EQ(MoneyOnServer(), kStart - 4400);
        EXPECT_THAT(Notices(), Contains(HasSubstr("confirmed of your money")));
        EXPECT_THAT(TakeLog(LogLevel::Info), Not(Contains(HasSubstr("Money removed"))));
    }
}

// Without balance and counter the save resembles a new game, which would start at 20,000 and send
// the server 4400 too much. The kept copy of the balance is left in place and gives 15,600; three
// purchases of 1000 then make 12,600.
TEST_F(CloudSyncTest, AMissingBalanceAndCounterAreNoNewGameForTheServer) {
    SignUpOn("phone");
    Buy(1, 4400);
    Settle();
    for (const char* key : {"CurrentMoney", "transactionIndex", "transactionIndexKept"}) {
        GameSaves::DeleteText(key);
    }
    StartOn("phone", /*hasServer=*/false);
    EXPECT_EQ(Money(), kStart - 4400);
    EXPECT_THAT(Notices(), Contains(HasSubstr("15,600")));
    EXPECT_THAT(TakeLog(LogLevel::Failure), SizeIs(1));
    for (int truck = 2; truck < 5; ++truck) Buy(truck, 1000);

    StartOn("phone");
    EXPECT_EQ(Money(), kStart - 7400);
    EXPECT_EQ(MoneyOnServer(), kStart - 7400);
    EXPECT_THAT(TakeLog(LogLevel::Info), Not(Contains(HasSubstr("money added"))));
}

TEST_F(CloudSyncTest, ADamagedRecordOfATruckBoughtComesBackOfflineFromTheCopyKeptBesideIt) {
    StartOn("phone", /*hasServer=*/false);
    Buy(3, 5000);
    Preferences::SetString(Truck(3), "garbage");

    StartOn("phone", /*hasServer=*/false);
    EXPECT_TRUE(SaveManager::IsTruckUnlocked(Truck(3)));
    EXPECT_THAT(Preferences::TakeNotice(), Optional(HasSubstr("come back")));
    // The record itself is written anew, so the next read does not depend on the copy.
    EXPECT_EQ(Preferences::FindInt(Truck(3)), 1);
}

TEST_F(CloudSyncTest, PartsBoughtWhileTheirRecordWasDamagedAreMergedWithTheCloudCopy) {
    const std::string key = Truck(3) + "UpgradeUnlocks";
    // Puts one owned part in front of 14 commas, which leaves the remaining places of the list
    // empty.
    const auto parts = [](const std::string& owned) { return owned + std::string(14, ','); };
    const auto owns = [&](const char* part) {
        return SaveManager::LoadUpgradeUnlocks(Truck(3)).find(part) != std::string::npos;
    };
    SignUpOn("phone");
    SaveManager::SaveUpgradeUnlocks(Truck(3), parts("1|True"));
    MoneyManager::SpendMoney(500);
    Settle();

    StartOn("phone", /*hasServer=*/false);
    Preferences::SetString(key, "garbage");
    EXPECT_EQ(SaveManager::LoadUpgradeUnlocks(Truck(3)), "");
    // What a checkout on that truck saves.
    GameSaves::SetDamagedAside(key);
    SaveManager::SaveUpgradeUnlocks(Truck(3), parts("2|True"));

    StartOn("phone");
    EXPECT_TRUE(owns("1|True") && owns("2|True"));
    // The second device shows that the merged list also reached the cloud.
    LogInOn("tablet");
    EXPECT_TRUE(owns("1|True") && owns("2|True"));
}

// The same 2500 lies both on the phone and in the account's data. It must be credited once, giving
// 22,500 and not 25,000, and the login on the tablet must not credit it again.
TEST_F(CloudSyncTest, OldBalancesAreCreditedOnceForTheAccount) {
    SignUpOn("phone");
    GameSaves::SaveText(kOldMoneyKey, "2500", GameSaves::SaveType::Enciphered);
    Backend::Send(nullptr,
                  backend::UpdateUserData{{{kOldMoneyKey, "2500"}, {kOldMultiplierKey, "150"}}});
    Settle();

    StartOn("phone");
    EXPECT_FALSE(Preferences::HasKey(kOldMoneyKey));
    LogInOn("tablet");
    EXPECT_EQ(Money(), kStart + 2500);
    EXPECT_FLOAT_EQ(MoneyManager::CurrentMultiplier(), 1.5f);
}

}  // namespace
}  // namespace quib
