/*
 * Checks how progress is saved and loaded: objective states, best times, truck statistics and the
 * achievements that rest on them. The tests write through SaveManager or StatisticsManager and
 * then read the saved form back. They share a small catalogue, because saved states are fitted to
 * the number of objectives that a world lists.
 */
#include "objectives/objective_state.h"
#include "objectives/statistics_manager.h"
#include "online/achievements/achievement_manager.h"
#include "persistence/save_manager.h"
#include "support/runtime_test.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

class Progress : public RuntimeTest {
protected:
    Progress() {
        Scenes::CreateNode("Catalogue").AddComponent<TruckAndLevelManager>([](auto& catalogue) {
            catalogue.truckList = {"ZEre", "Mulo"};
            catalogue.levels = {
                {.name = "Level1", .challengesCount = 2, .timedRacesCount = 3, .secretsCount = 4}};
        });
    }
    static int Unlocked(int ladder) {
        return AchievementManager::TiersUnlocked(AchievementManager::kLadders[ladder]);
    }
};

// The groups are three timed races, two challenges and four secrets, in that order. A group that
// is too short becomes all zeros, extra states are cut off, commas are skipped, and an unknown
// character becomes 0. So 7001 reads as 0001 and leaves three secrets, while a 2 is kept and does
// not count as remaining.
TEST_F(Progress, SavedStatesAreFittedToTheWorld) {
    const std::tuple<const char*, const char*, int> savedReadAndSecretsLeft[] = {
        {"", "000|00|0000", 4},
        {"010|12|2001", "010|12|2001", 2},
        {"010|1|1001", "010|00|1001", 2},
        {"0,1,0|1,0|1,0,0,1", "010|10|1001", 2},
        {"0101|10|7001", "010|10|7001", 3},
        {"x10|1?|10-1", "010|10|1001", 2},
        {"111", "111|00|0000", 4},
    };
    for (const auto& [saved, read, secretsLeft] : savedReadAndSecretsLeft) {
        SaveManager::SaveObjectiveStates("Level1", saved);
        const ObjectiveState states("Level1");
        EXPECT_EQ(states.GetSaveString("Level1"), read);
        EXPECT_EQ(states.secretsRemaining, secretsLeft) << saved;
    }
}

// The first load finds no states and ignores the time, but it leaves states behind, so an
// identical second load returns 42.5. Race number 1 is found at index 0.
TEST_F(Progress, BestTimesComeOnlyWithTheWorldsStates) {
    SaveManager::SaveTimedRaceBestTimes("Level1", 1, 42.5f);
    SaveManager::SaveObjectiveStates("Level1", "");
    EXPECT_EQ(ObjectiveState("Level1").timedRaces.at(0).bestTime, -1);
    EXPECT_EQ(ObjectiveState("Level1").timedRaces.at(0).bestTime, 42.5f);
}

TEST_F(Progress, TimeAndDistanceAreSavedAtMilestonesForEveryTruck) {
    for (const std::string truck : {"ZEre", "Mulo"}) {
        SaveManager::LoadTruckStatistics(truck);
        for (int second = 0; second < 90; ++second)
            StatisticsManager::AddToTruckTimePlayed(truck, 1);
        // Of 90 seconds the save holds the 61 reached at the last milestone; the other 29 are not
        // in it yet. The overall statistics below still count each of the 2 x 200 meters.
        EXPECT_EQ(SaveManager::GetTruckStatistics(truck).timePlayed, 61) << truck;
        for (int meter = 0; meter < 200; ++meter)
            StatisticsManager::AddToTruckDistanceTraveled(truck, 1);
        EXPECT_EQ(SaveManager::GetTruckStatistics(truck).distanceTraveled, 161) << truck;
    }
    EXPECT_EQ(StatisticsManager::overallStatistics.distanceTraveled, 400);
}

TEST_F(Progress, AchievementsFollowTheStatisticsAndAreNeverLost) {
    StatisticsManager::AddToTruckMoneyEarned("ZEre", 9'999);
    EXPECT_EQ(Unlocked(2), 0);
    // The tier opens at 10,000 earned by both trucks together, 9,999 + 1, and not by one truck
    // alone.
    StatisticsManager::AddToTruckMoneyEarned("Mulo", 1);
    EXPECT_EQ(Unlocked(2), 1);

    StatisticsManager::AddToTruckDistanceTraveled("ZEre", 100'000);
    SaveManager::LoadTruckStatistics("Mulo");
    StatisticsManager::AddToTruckDistanceTraveled("Mulo", 2'000);
    Restart();
    EXPECT_EQ(Unlocked(0), 1);
    EXPECT_EQ(Unlocked(1), 4);
}

}  // namespace
}  // namespace quib
