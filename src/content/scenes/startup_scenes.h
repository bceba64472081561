/// The scenes before "MainScene". Each loads the next: "First", "Preload", "Splash1", "Splash2".
#pragma once

namespace quib {

inline constexpr const char* kFirstScene = "First";

void RegisterStartupScenes();

}  // namespace quib
