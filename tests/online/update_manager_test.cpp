/*
 * Checks how settings fetched from a server are laid over the values configured in the game.
 * StartUp restarts the game and waits for the fetch to end; the tests then read the settings, or
 * hand documents to ParseJson directly. A field that is absent keeps its configured value, a
 * malformed document is refused whole, and the last good one is kept on the device for when the
 * server is down.
 */
#include "online/update_manager.h"

#include <thread>

#include "content/objectives/rewards.h"
#include "objectives/money_manager.h"
#include "platform/client_settings.h"
#include "support/local_server.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

class RemoteSettings : public RuntimeTest {
protected:
    UpdateManager& StartUp() {
        Restart();
        Scenes::CreateNode("Preload", AddRewardServices);
        UpdateManager& settings = *UpdateManager::Instance();
        // The sleep gives the request real time to finish, and the frames let the game take in the
        // answer.
        for (; settings.IsFetching(); RunFrames())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return settings;
    }
};

TEST_F(RemoteSettings, WithoutAServerUpgradesStillCostMoney) {
    StartUp();
    EXPECT_GT(MoneyManager::values.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(MoneyManager::values));
}

TEST_F(RemoteSettings, WhatADocumentLacksKeepsItsConfiguredValue) {
    UpdateManager& settings = StartUp();
    // A copy, because ParseJson changes the settings it is compared with.
    const std::vector<LevelObjectiveValues> configured = settings.levelValue;
    ASSERT_TRUE(settings.ParseJson(
        R"({"levelCosts": null, "levelValues": [{"challengeMoneyValues": [7, 8]}, {"secretMoneyValue": 9}]})"));
    // Levels count from 0 but challenges from 1: number 2 is the 8 in [7, 8], and number 3 lies
    // past the document's list, so it keeps the configured third value.
    EXPECT_EQ(settings.GetChallengeMoneyValue(0, 2), 8);
    EXPECT_EQ(settings.GetSecretMoneyValue(1), 9);
    EXPECT_EQ(settings.GetChallengeMoneyValue(0, 3), configured[0].challengeMoneyValues[2]);
    EXPECT_EQ(settings.GetSecretMoneyValue(0), configured[0].secretMoneyValue);
    EXPECT_EQ(settings.GetTimedParTimes(2, 1), configured[2].parTimes[0]);
    EXPECT_EQ(settings.GetLevelCost(1), settings.levelCost[1]);

    // A new server offers an empty document; the home screen keeps its news, and the video its
    // reward, as the server's operator was told.
    ASSERT_TRUE(settings.ParseJson("{}"));
    EXPECT_EQ(settings.rlPatch.newsContent, settings.newsString);
    EXPECT_EQ(settings.GetAdValue(), settings.adMoney);
    // The 9 from the document before is gone: a document is laid over the configured values, not
    // over its predecessor.
    EXPECT_EQ(settings.GetSecretMoneyValue(1), configured[1].secretMoneyValue);
    // Puts the 9 back, so that the refused documents below can be seen to change nothing.
    ASSERT_TRUE(settings.ParseJson(R"({"levelValues": [{}, {"secretMoneyValue": 9}]})"));

    for (const char* bad :
         {"null", "{", R"({"levelCosts": 3})", R"({"levelValues": [{"parTimes": ["soon"]}]})"}) {
        EXPECT_FALSE(settings.ParseJson(bad)) << bad;
        EXPECT_EQ(settings.GetSecretMoneyValue(1), 9) << bad;
    }
}

TEST_F(RemoteSettings, TheLastGoodDocumentServesWhileTheServerIsDown) {
    LocalServer server;
    ClientSettings::StoreServer(server.Address().Text());
    ASSERT_TRUE(Files::Write(server.Folder() / "remote-settings.json", R"({"adValues": 77})"));
    EXPECT_EQ(StartUp().GetAdValue(), 77);

    ASSERT_TRUE(Files::Write(server.Folder() / "remote-settings.json", R"({"adValues": "many"})"));
    // A refused document leaves this run without the 77, but does not overwrite the stored copy,
    // which serves again once the server is stopped.
    EXPECT_NE(StartUp().GetAdValue(), 77);

    server.Stop();
    EXPECT_EQ(StartUp().GetAdValue(), 77);
}

}  // namespace
}  // namespace quib
