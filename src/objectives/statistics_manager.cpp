/*
 * Adds play time, distance and money to a truck's record and to the overall one in the same call.
 * Time and distance are saved only once they have moved far enough past a stored mark, while money
 * is saved at once. SetupStatisticsList has to run before a truck's record is looked up. The marks
 * for truck time and distance are shared between trucks, so SetTruckStatistics sets them to the
 * figures it loads.
 */
#include "objectives/statistics_manager.h"

#include "online/achievements/achievement_manager.h"
#include "persistence/save_manager.h"
#include "persistence/save_truck_location.h"
#include "platform/text.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

constexpr float kSecondsPerSave = 60;
constexpr float kMilesPerSave = 0.1f;
constexpr float kMilesPerOverallCheck = 1;

float Miles(float meters) {
    return UnitsOfMeasure::GetDistance(meters, UnitsOfMeasure::Distance::Miles);
}

// The location is that of the selected truck, whatever name is passed. It is skipped when no truck
// is selected or the truck has no SaveTruckLocation.
void SaveProgress(const std::string& truckName) {
    SaveManager::SaveStatistics(truckName);
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (const auto location = truck ? truck->GetComponent<SaveTruckLocation>() : nullptr)
        location->SaveLocation();
}

float InPlayerUnits(float meters) {
    using Units = UnitsOfMeasure;
    const Handle<LevelManager> levels = LevelManager::Instance();
    // Without a LevelManager the answer is in miles.
    const bool isMetric = levels && levels->settings.systemOfUnits == Units::SystemOfUnits::Metric;
    return Units::GetDistance(meters,
                              isMetric ? Units::Distance::Kilometers : Units::Distance::Miles);
}

}  // namespace

std::string Statistics::GetString() const {
    return fmt::format("{},{},{},{}", FloatText(distanceTraveled), FloatText(timePlayed),
                       moneySpent, moneyEarned);
}

void StatisticsManager::SetupStatisticsList() {
    truckStatistics.clear();
    // The records must keep the order of truckList, since GetTruckStatistics finds them by
    // GetTruckIndex; its at throws for an index outside the list.
    for (const std::string& name : TruckAndLevelManager::Instance()->truckList) {
        truckStatistics.push_back({name});
    }
}

Statistics& StatisticsManager::GetTruckStatistics(const std::string& name) {
    return truckStatistics.at(TruckAndLevelManager::Instance()->GetTruckIndex(name));
}

void StatisticsManager::SetTruckStatistics(const std::string& name, const Statistics& stats) {
    GetTruckStatistics(name) = stats;
    // Marks left from other figures would make the next save come too early or too late.
    previousTruckDistance = stats.distanceTraveled;
    previousTimePlayed = stats.timePlayed;
}

void StatisticsManager::AddToTruckTimePlayed(const std::string& name, float seconds) {
    Statistics& truck = GetTruckStatistics(name);
    truck.timePlayed += seconds;
    overallStatistics.timePlayed += seconds;
    // With the last save at 120 s, a total of 180 s still returns and the next larger one saves.
    if (previousTimePlayed >= truck.timePlayed - kSecondsPerSave) return;
    previousTimePlayed = truck.timePlayed;
    SaveProgress(name);
}

void StatisticsManager::AddToTruckDistanceTraveled(const std::string& name, float meters) {
    Statistics& truck = GetTruckStatistics(name);
    truck.distanceTraveled += meters;
    overallStatistics.distanceTraveled += meters;
    // The mark moves to the total reached, not to a whole mile, so the next check is due more than
    // a mile (about 1609 m) after this one.
    if (Miles(overallStatistics.distanceTraveled - previousOverallDistance) >
        kMilesPerOverallCheck) {
        previousOverallDistance = overallStatistics.distanceTraveled;
        AchievementManager::CheckOverallDistance(Miles(previousOverallDistance));
    }
    if (Miles(truck.distanceTraveled - previousTruckDistance) > kMilesPerSave) {
        previousTruckDistance = truck.distanceTraveled;
        AchievementManager::CheckTruckDistance(Miles(previousTruckDistance));
        SaveProgress(name);
    }
}

void StatisticsManager::AddToTruckMoneySpent(const std::string& name, int amount) {
    GetTruckStatistics(name).moneySpent += amount;
    overallStatistics.moneySpent += amount;
    SaveManager::SaveStatistics(name);
}

void StatisticsManager::AddToTruckMoneyEarned(const std::string& name, int amount) {
    GetTruckStatistics(name).moneyEarned += amount;
    overallStatistics.moneyEarned += amount;
    // A float holds whole numbers exactly up to 16,777,216, well above the highest threshold of
    // 1,000,000.
    AchievementManager::CheckMoneyEarned(static_cast<float>(overallStatistics.moneyEarned));
    SaveManager::SaveStatistics(name);
}

float StatisticsManager::GetTruckDistanceTraveled(const std::string& name) {
    return InPlayerUnits(GetTruckStatistics(name).distanceTraveled);
}

float StatisticsManager::GetOverallDistanceTraveled() {
    return InPlayerUnits(overallStatistics.distanceTraveled);
}

}  // namespace quib
