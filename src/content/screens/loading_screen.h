/// What covers the game while it changes: the fade, and over that the loading screen.
#pragma once

#include "platform/color.h"
#include "platform/scene/node.h"

namespace quib {

/// Behind the splashes, and the colour of the fade.
inline constexpr Color kNight = Color::Hex(0x0d1117);

/// A layer with a range of hills under an evening sky.
Node& AddDusk(Node& screen, std::string name);
/// The same with the logo. The splash ends on it, and a world loads on it.
Node& AddLoadingBackdrop(Node& screen);
/// Returns the node with the LoadingWorld. It shows from the start.
Node& AddLoadingScreen(Node& scene);
void AddScreenFade(Node& scene);

}  // namespace quib
