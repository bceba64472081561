/// How a truck stands in the garage: dropped on the world's starting point, and held there.
#pragma once

namespace quib {

class TruckMainSlave;

/// At rest in the air, ready to fall.
void PutAboveStartingPoint(TruckMainSlave& truck);
/// The same, but kinematic; once it is released it can settle and lean, but not roll away.
void ParkAboveStartingPoint(TruckMainSlave& truck);

}  // namespace quib
