/// The maker's logo: two shutters open, a gleam crosses the name, and "Splash2" follows.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class TweenPosition;

struct HalvornLogoAnimation {
    Handle<TweenPosition> bgStartMover;
    Handle<TweenPosition> bgEndMover;
    Handle<TweenPosition> gradient;
};

class SplashAnimations : public Component {
public:
    HalvornLogoAnimation halvornAnimation;

    void Start() override { StartHalvornLogo(); }

private:
    void StartHalvornLogo();
};

}  // namespace quib
