#pragma once

#include "platform/layers.h"
#include "truck/truck_options.h"

namespace quib {

class TruckMainSlave;

/// Gives one end of a live truck the shape that its options say, and hands it back to the physics.
/// `ground` is what independent wheels are seated on.
void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground);

/// The height at which an end's suspension rests with the chosen lift, in the truck's frame, m.
float GetSuspensionLiftAmount(const TruckMainSlave& truck, FrontOrRear side);
bool IsIFS(const TruckMainSlave& truck, FrontOrRear side);

}  // namespace quib
