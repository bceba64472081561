#pragma once

#include "content/scenes/main_scene.h"
#include "content/ui/kit/slot.h"

namespace quib {

/// The table of lifetime figures, with a row for each truck of the catalogue.
void BuildStatisticsBlock(MainScene& main, Slot block);

}  // namespace quib
