/// Everything of multiplayer that is in the main scene.
#pragma once

#include "content/scenes/main_scene.h"

namespace quib {

/// The matchmaker, the name tags and the dialogs of a room. Call this after the tab bar is there.
void AddMultiplayer(MainScene& main);
/// The garage's tab, with the friends at the left and the room at the right.
void BuildMultiplayerScreen(MainScene& main, Node& holder);

}  // namespace quib
