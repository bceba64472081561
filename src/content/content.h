/// The entry to everything that is generated from resources/.
#pragma once

namespace quib {

/// Makes the game's scenes and resources known to the runtime. Nothing is generated until the game
/// asks for it.
void RegisterContent();

/// Asks for the scene with which the game begins.
void OpenFirstScene();

}  // namespace quib
