#include "shell/screen_fade.h"

#include "platform/render/graphics.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr float kHideMargin = 0.05f;  ///< Lets the tween finish before its node goes off, s.

}  // namespace

void ScreenFade::Awake() {
    fade = GetComponent<UIPlayTween>();
    fadeTween = fader->GetComponent<TweenAlpha>();
    HideFader();
    HideScreenBuffer();
}

void ScreenFade::FadeOut(bool shouldFadeInAutomatically, float transitionDuration,
                         float waitDuration) {
    // What an earlier fade has left to do would uncover the screen in the middle of this one.
    pendingFadeIn.Stop();
    pendingHide.Stop();

    fadeTween->duration = transitionDuration;
    // Nothing is to be tapped while the view is about to jump.
    fader->isTouchable = true;
    ShowScreenBuffer();
    StartRoutine(CaptureIE());
    fade->Play(true);
    After(transitionDuration, [this] { HideScreenBuffer(); });
    if (shouldFadeInAutomatically) {
        pendingFadeIn = After(waitDuration + transitionDuration, [this] { FadeIn(); });
    }
}

Routine ScreenFade::CaptureIE() {
    co_await EndOfFrame();
    if (!Graphics::IsDrawing()) co_return;
    screenbuffer->texture = std::make_shared<Texture>(Graphics::CaptureScreen());
}

void ScreenFade::FadeIn() {
    // What shows through the cover as it clears is the screen to be played: the first tap on it
    // acts, rather than the cover's.
    fader->isTouchable = false;
    fade->Play(false);
    pendingHide.Stop();
    pendingHide = After(fadeTween->duration + kHideMargin, [this] { HideFader(); });
}

void ScreenFade::ShowFader() {
    fader->isTouchable = true;
    fader->GetNode().SetActive(true);
}

void ScreenFade::HideFader() {
    fader->GetNode().SetActive(false);
}

void ScreenFade::ShowScreenBuffer() {
    screenbuffer->GetNode().SetActive(true);
}

void ScreenFade::HideScreenBuffer() {
    screenbuffer->GetNode().SetActive(false);
    screenbuffer->texture.reset();
}

}  // namespace quib
