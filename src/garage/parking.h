/// How a truck stands in the garage: dropped on the world's starting point, and held there.
#pragma once

#include <string>

#include "platform/scene/handle.h"

namespace quib {

class TruckMainSlave;

/// Creates the truck, for everyone when in a room, and makes it the selected one as it was saved.
/// It is kinematic at first. Empty when its model cannot be made.
Handle<TruckMainSlave> SpawnPlayersTruck(const std::string& name);
/// At rest in the air, ready to fall.
void PutAboveStartingPoint(TruckMainSlave& truck);
/// The same, but kinematic; once it is released it can settle and lean, but not roll away.
void ParkAboveStartingPoint(TruckMainSlave& truck);

}  // namespace quib
