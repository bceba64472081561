#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

/// The garage's tabs with their screens, the drive button beside them, and the hints that point at
/// them. A screen is built into a holder that covers the window above the bar.
void AddTabBar(MainScene& main);

}  // namespace quib
