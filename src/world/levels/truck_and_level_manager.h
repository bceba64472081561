/// The catalogue of trucks, worlds and sponsor rewards. The first truck and the first world stand
/// in for any name that it lacks. It survives every scene load.
#pragma once

#include <string>
#include <vector>

#include "world/levels/level_manager.h"

namespace quib {

class TruckAndLevelManager : public Singleton<TruckAndLevelManager> {
public:
    std::vector<std::string> truckList;  ///< A truck's name is also its resource folder.
    std::vector<int> truckPriceList;     ///< In the order of truckList.
    std::vector<LevelManager::Level> levels;
    std::vector<std::string> socialIAP;  ///< The names of the sponsors' one-time rewards.

    int GetTruckIndex(const std::string& name) const;

    void Awake() override;
};

}  // namespace quib
