/// The screens of the shop. Each is built into the holder of its tab.
#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

void BuildTrucksScreen(MainScene& main, Node& holder);
void BuildPartsScreen(MainScene& main, Node& holder);
void BuildPaintScreen(MainScene& main, Node& holder);
void BuildSuspensionScreen(MainScene& main, Node& holder);
void BuildTiresScreen(MainScene& main, Node& holder);
void BuildPowertrainScreen(MainScene& main, Node& holder);

/// The balance and the cart, which stay in the menu's top right corner under every tab.
void AddCart(MainScene& main);

}  // namespace quib
