#pragma once

#include "platform/scene/node.h"

namespace quib {

/// The remote settings with the values that hold without a server, and the race clock. Both outlive
/// the scene.
void AddRewardServices(Node& scene);

}  // namespace quib
