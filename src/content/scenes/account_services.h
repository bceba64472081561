#pragma once

#include "platform/scene/node.h"

namespace quib {

/// For "Preload": the sign-in and the cloud sync, which outlive it, and the start-up's dialog.
void AddAccountServices(Node& scene);

}  // namespace quib
