/*
 * Runs the workshop's objective tools against stored preferences and game values. BreadCrumbs is
 * driven by key strikes, and its markers are compared with the strings it stores, across a restart
 * and with damaged text. The payout formulas are checked on a hand-made record. The money scene is
 * opened last, after content and a store balance are in place, and compared with MoneyManager.
 */
#include "content/content.h"
#include "objectives/money_manager.h"
#include "online/update_manager.h"
#include "platform/preferences.h"
#include "support/fingers.h"
#include "workshop/objectives/bread_crumbs.h"
#include "workshop/objectives/money_tools.h"
#include "workshop/objectives/objective_valuations.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::SizeIs;

class BreadCrumbsTest : public FingerTest {
protected:
    BreadCrumbs& StartTool() {
        auto& tool = Scenes::CreateNode("Truck").AddComponent<BreadCrumbs>();
        // The four kinds share one model that tags what it builds, so a search for the tag counts
        // markers of every kind. It is assigned before the first frame, because stored placements
        // are built again as the tool starts.
        tool.collectables.model = tool.secrets.model = tool.timedGates.model =
            tool.challengeGates.model = [](Node& marker) { marker.tag = "Marker"; };
        RunFrames();
        return tool;
    }
};

TEST_F(BreadCrumbsTest, PlacementsComeBackAsTheyWereAndTheirKeysGoOn) {
    Node& truck = StartTool().GetNode();
    Strike("semicolon");
    truck.SetPosition({1.5f, 2, -3});
    Strike("semicolon");
    // An entry is its key, a colon, three numbers of position and four of rotation, and '#' parts
    // the entries. The unturned truck gives the rotation 0,0,0,1.
    EXPECT_EQ(Preferences::GetString("Collectable"), "1:0,0,0,0,0,0,1#2:1.5,2,-3,0,0,0,1");
    truck.SetEulerAngles({0, 90, 0});
    Strike("k");
    EXPECT_THAT(Scenes::FindNode("TimedGate")->Forward(), IsNear(-kRight, 1e-4f));

    Restart();
    // The new tool has to build its markers from the preferences alone: two collectables and one
    // timed gate.
    BreadCrumbs& tool = StartTool();
    EXPECT_THAT(Scenes::FindTagged("Marker"), SizeIs(3));
    EXPECT_THAT(Scenes::FindNode("TimedGate")->Position(), IsNear(Vector3(1.5f, 2, -3), 1e-4f));
    EXPECT_THAT(Scenes::FindNode("TimedGate")->Forward(), IsNear(-kRight, 1e-4f));
    Strike("semicolon");
    // Counting resumes after the stored keys 1 and 2, so the new placement becomes 3 and replaces
    // neither.
    EXPECT_THAT(BreadCrumbs::GetDict("Collectable"), ElementsAre(Key(1), Key(2), Key(3)));

    tool.DeleteBreadCrumbs();
    EXPECT_FALSE(Preferences::HasKey("Collectable") || Preferences::HasKey("TimedGate"));
}

TEST_F(BreadCrumbsTest, ADamagedPlacementCostsNoOther) {
    // The first entry has a letter among its numbers and the second has two numbers instead of
    // seven; each costs one error. Entry 3 is whole and is kept.
    Preferences::SetString("Secret", "1:0,0,x,0,0,0,1#2:0,0#3:7,0,0,0,0,0,1");
    StartTool();
    EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(2));
    Strike("l");
    // The next key follows the highest one left, 3, so the freed keys 1 and 2 are not given out
    // again.
    EXPECT_THAT(BreadCrumbs::GetDict("Secret"), ElementsAre(Key(3), Key(4)));
}

TEST(ObjectiveValuations, CountLapsAndGatesAndCapTheWorldsFactor) {
    using enum ObjectiveDifficulty;
    const ObjectiveValuations record{.levelNumber = 1,
                                     .levelMultipliers = {1, 3},
                                     .timedBase = 100,
                                     .timedDifficultyMultipliers = {1, 2},
                                     .timedPlacingMultipliers = {0, 0.5f},
                                     .timedLapMultiplier = 0.5f,
                                     .timedUseLevelMultiplier = 2,
                                     .challengeBase = 10,
                                     .challengeDifficultyMultipliers = {1, 2},
                                     .challengeFinishMultiplier = 5,
                                     .challengeUseLevelMultiplier = 9};
    EXPECT_FLOAT_EQ(record.CalcTimedPayout(1, Medium, ObjectivePlacing::Bronze), 200);
    EXPECT_FLOAT_EQ(record.CalcTimedPayout(3, Medium, ObjectivePlacing::Bronze), 150);
    EXPECT_FLOAT_EQ(record.CalcChallengePayout(Medium, 6), 4 * 60 + 300);
}

using MoneyTools = FingerTest;

TEST_F(MoneyTools, AgreeWithTheGamesPricesBalancesAndReward) {
    RegisterContent();
    // The balance is stored before the scene opens, so that the tool finds it when it starts.
    Preferences::SetInt("store.currencies.raduzuded.balance", 77);
    WorkshopScene::Named("money").Open();
    RunFrames(5);
    const std::vector<float>& prices = Scenes::Find<UpgradeMoneyTest>()->prices;
    // A fatal check, since the loop below indexes both lists with the same i.
    ASSERT_THAT(prices, SizeIs(MoneyManager::values.size()));
    for (size_t i = 0; i < prices.size(); ++i)
        EXPECT_NEAR(prices[i], MoneyManager::values[i], 1.01f);

    const auto balances = Scenes::Find<TestingCurrencySavesForIos>();
    EXPECT_EQ(balances->regularAmount->text, "48250");
    EXPECT_EQ(balances->storeAmount->text, "77");

    // The multiplier is doubled before the advertisement ends, yet the balance grows by exactly
    // 750: the reward is paid without it.
    MoneyManager::SetMultiplierPercent(200);
    UpdateManager::Instance()->rlPatch.adValues = 750;
    VideoAdImplementation::AdEnded();
    EXPECT_EQ(MoneyManager::SetMoney(MoneyManager::GetMoneyString()),
              MoneyManager::kStartingMoney + 750);
}

}  // namespace
}  // namespace quib
