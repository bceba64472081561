/// Hides every jump. The last frame is frozen, a cover fades in over it, and the cover fades away
/// again when the caller has moved things. All times are scaled seconds.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class TweenAlpha;
class UIPlayTween;
class UISprite;
class UITexture;

class ScreenFade : public Singleton<ScreenFade> {
public:
    Handle<UISprite> fader;          ///< The cover. Its alpha tween runs from clear to opaque.
    Handle<UITexture> screenbuffer;  ///< Shows the frozen frame, under the cover.

    /// Covers the screen, and if asked uncovers it `waitDuration` after it has been covered.
    void FadeOut(bool shouldFadeInAutomatically, float transitionDuration, float waitDuration);
    /// Goes on from however far the screen is covered, at the speed of the last FadeOut.
    void FadeIn();
    void ShowFader();
    void HideFader();
    void ShowScreenBuffer();
    /// Also lets go of the picture.
    void HideScreenBuffer();

    void Awake() override;

private:
    Routine CaptureIE();

    Handle<TweenAlpha> fadeTween;
    Handle<UIPlayTween> fade;
    RoutineHandle pendingFadeIn;
    RoutineHandle pendingHide;
};

}  // namespace quib
