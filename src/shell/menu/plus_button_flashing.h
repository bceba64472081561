/// Lets the sprite on its node breathe between light grey and white.
#pragma once

#include "platform/clock.h"
#include "platform/ui/widgets/sprite.h"

namespace quib {

class PlusButtonFlashing : public Component {
public:
    float colorChangeSpeed = 0.1f;  ///< Grey levels per second.
    float colorOpacity = 0.5f;

    void Update() override {
        constexpr float kDarkest = 0.75f;
        const float phase = static_cast<float>(Time::Now()) * colorChangeSpeed;
        const float grey = kDarkest + PingPong(phase, 1 - kDarkest);
        GetComponent<UISprite>()->color = kWhite.Scaled(grey).WithAlpha(colorOpacity);
    }
};

}  // namespace quib
