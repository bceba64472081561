/// A truck outside the main scene: in the workshop, a test or a benchmark.
#pragma once

#include <string>

#include "platform/maths.h"

namespace quib {

class TruckMainSlave;

/// Loads a truck as the player last saved it, and makes it the selected one, free to drive off. It
/// stands on ground that passes through `place`. The managers that this takes are made if the scene
/// lacks them.
TruckMainSlave& LoadStandaloneTruck(const std::string& name, Vector3 place = kZero,
                                    Quaternion rotation = kIdentity);

}  // namespace quib
