#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

/// What the main scene keeps for whichever world is loaded beside it, and for the truck in it.
void AddWorldManagers(MainScene& main);

}  // namespace quib
