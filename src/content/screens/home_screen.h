#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

/// The first tab: the logo, the news, the poll, the links and the sponsors.
void BuildHomeScreen(MainScene& main, Node& holder);

}  // namespace quib
