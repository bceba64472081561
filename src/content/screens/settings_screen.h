#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

/// A card with a row of tabs, each over its own block of controls.
void BuildSettingsScreen(MainScene& main, Node& holder);

}  // namespace quib
