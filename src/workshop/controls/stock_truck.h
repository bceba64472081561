/// One of the game's trucks as the player's own, in a scene that has no world and no garage.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace quib {

/// The catalogue and the configurator.
void AddTruckManagers(Node& scene);
/// Over the origin, and ready to drive. The managers must be awake.
Node& SpawnStockTruck(const std::string& name);

}  // namespace quib
