#pragma once

#include "platform/layers.h"
#include "truck/truck_options.h"

namespace quib {

class TruckMainSlave;

/// Builds one end of a truck as its options say: the chosen suspension alone is on, lowered by the
/// lift and spread by the width, with the wheels hung on it. The result depends on the options
/// only, not on what was fitted before. `ground` is what independent wheels are seated on.
void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground);

}  // namespace quib
