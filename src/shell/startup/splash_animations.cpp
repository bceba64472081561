/*
 * Chains the tweens through finish callbacks, subscribed before anything plays; the end mover runs
 * alongside the start mover, and nothing waits for it.
 */
#include "shell/startup/splash_animations.h"

#include "platform/scene/scenes.h"
#include "platform/ui/tween.h"

namespace quib {

void SplashAnimations::StartHalvornLogo() {
    const auto& [bgStartMover, bgEndMover, gradient] = halvornAnimation;
    bgStartMover->onFinished.Subscribe(gradient.Get(), &UITween::PlayForward);
    gradient->onFinished.Subscribe([] { Scenes::Load("Splash2"); });
    bgStartMover->PlayForward();
    bgEndMover->PlayForward();
}

}  // namespace quib
