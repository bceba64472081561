#pragma once

#include "platform/layers.h"
#include "truck/truck_options.h"

namespace quib {

class Node;
class TruckMainSlave;

/// Gives one end of a truck the shape that its options say, and hands it back to the physics with
/// its joints at the height at which they stood. `ground` is what independent wheels are seated on.
void FitSuspension(TruckMainSlave& truck, FrontOrRear side, LayerMask ground);

/// Seats a joint on the ground below it: its tyre's radius over where a ray straight down meets
/// `ground`, which is looked for from 1 m above the joint; with none within reach it stays.
void SetWheelPositionRaycast(Node& wheelJoint, float tireRadius, LayerMask ground);

/// The height at which an end's suspension rests with the chosen lift, in the truck's frame, m.
float GetSuspensionLiftAmount(const TruckMainSlave& truck, FrontOrRear side);
bool IsIFS(const TruckMainSlave& truck, FrontOrRear side);

}  // namespace quib
