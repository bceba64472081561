/*
 * Declares the function that fills a slot with graphics settings.
 */
#pragma once

#include "content/scenes/main_scene.h"
#include "content/ui/kit.h"

namespace quib {

void BuildGraphicsBlock(MainScene& main, Slot area);

}  // namespace quib
