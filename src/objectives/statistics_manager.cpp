#include "objectives/statistics_manager.h"

#include "platform/text.h"
#include "world/levels/truck_and_level_manager.h"
#include "persistence/save_manager.h"

namespace quib {
namespace {

float InPlayerUnits(float meters) {
    using Units = UnitsOfMeasure;
    const Handle<LevelManager> levels = LevelManager::Instance();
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
    for (const std::string& name : TruckAndLevelManager::Instance()->truckList) {
        truckStatistics.push_back({name});
    }
}

Statistics& StatisticsManager::GetTruckStatistics(const std::string& name) {
    return truckStatistics.at(TruckAndLevelManager::Instance()->GetTruckIndex(name));
}

void StatisticsManager::SetTruckStatistics(const std::string& name, const Statistics& stats) {
    GetTruckStatistics(name) = stats;
}

void StatisticsManager::AddToTruckMoneySpent(const std::string& name, int amount) {
    GetTruckStatistics(name).moneySpent += amount;
    overallStatistics.moneySpent += amount;
    SaveManager::SaveStatistics(name);
}

void StatisticsManager::AddToTruckMoneyEarned(const std::string& name, int amount) {
    GetTruckStatistics(name).moneyEarned += amount;
    overallStatistics.moneyEarned += amount;
    SaveManager::SaveStatistics(name);
}

float StatisticsManager::GetTruckDistanceTraveled(const std::string& name) {
    return InPlayerUnits(GetTruckStatistics(name).distanceTraveled);
}

float StatisticsManager::GetOverallDistanceTraveled() {
    return InPlayerUnits(overallStatistics.distanceTraveled);
}

}  // namespace quib
