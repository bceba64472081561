/// The blocks of the settings for the controls and the cameras. The driving screen must be there.
#pragma once

#include "content/scenes/main_scene.h"
#include "content/ui/kit/slot.h"

namespace quib {

void BuildControlsBlock(MainScene& main, Slot block);
void BuildCamerasBlock(MainScene& main, Slot block);

}  // namespace quib
