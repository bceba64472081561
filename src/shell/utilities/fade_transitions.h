/// Fades through a colour that need nothing in the scene: each brings its own curtain, which
/// outlives scene loads and goes when the fade is over.
#pragma once

#include <memory>
#include <string>

#include "platform/color.h"

namespace quib {

struct HalvornFadeTransition {
    Color fadeToColor = kBlack;
    float duration = 0.5f;        ///< Of each direction, s.
    float fadedDelay = 0;         ///< Spent covered, s.
    std::string nextScene;        ///< Loaded behind the curtain; empty for none.
    bool isStillLoading = false;  ///< While its owner keeps this set, the fade waits out of sight.
    bool startFaded = false;      ///< Covers the screen at once.

    /// The owner may keep the record, to clear isStillLoading.
    static void Play(std::shared_ptr<const HalvornFadeTransition> transition);
};

class MenuFade {
public:
    /// To dark grey and back.
    static void StartFade();
};

}  // namespace quib
