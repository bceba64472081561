/// The worlds of resources/worlds, as the game asks for them.
#pragma once

#include <vector>

#include "world/levels/level_manager.h"

namespace quib {

/// For each world its scene, "Minimaps/" and "TravelMenuModels/" with its name; and "BallNetwork".
void RegisterWorlds();

std::vector<LevelManager::Level> WorldCatalogue();

}  // namespace quib
