#pragma once

#include "platform/layers.h"
#include "truck/truck_options.h"

namespace quib {

class TruckMainSlave;

/// Gives one end of a live truck the shape that its options say, and hands it back to the physics.
/// `ground` is what independent wheels are seated on.
void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground);

}  // namespace quib
