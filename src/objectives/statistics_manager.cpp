#include "objectives/statistics_manager.h"

#include "platform/text.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {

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

}  // namespace quib
