/// The rig below the chassis.
#pragma once

#include "content/trucks/rig.h"

namespace quib {

/// Adds every type of suspension to one end, and hangs its two wheels on the first.
void AddRunningGear(TruckRig& rig, const RigDesign& design, FrontOrRear end);

}  // namespace quib
