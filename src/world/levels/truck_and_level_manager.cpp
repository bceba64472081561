/*
 * Finds a truck's place in the catalogue by name, and on waking marks its node to outlive scene
 * loads before setting up the statistics list.
 */
#include "world/levels/truck_and_level_manager.h"

#include "objectives/statistics_manager.h"
#include "platform/scene.h"

namespace quib {

int TruckAndLevelManager::GetTruckIndex(const std::string& name) const {
    const auto found = std::ranges::find(truckList, name);
    return found == truckList.end() ? 0 : static_cast<int>(found - truckList.begin());
}

void TruckAndLevelManager::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
    StatisticsManager::SetupStatisticsList();
}

}  // namespace quib
