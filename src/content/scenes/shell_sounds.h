#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

/// The menu's music and clicks, and the signals of play.
void AddShellSounds(MainScene& main);

}  // namespace quib
