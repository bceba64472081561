/*
 * Declares the builder that fills a holder with the travel card.
 */
#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

void BuildTravelScreen(MainScene& main, Node& holder);

}  // namespace quib
