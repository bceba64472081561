/*
 * Runs the splash screen as one timed routine: the logo fades in, a sound plays to its end, the
 * logo gives way to the loading picture, and the main scene is loaded. Meanwhile each frame scales
 * and turns one part of the logo by the loudness of the audio output, starting from the pose
 * stored in Start.
 */
#include "shell/startup/quib_splash_animation.h"

#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace quib {
namespace {

// Seconds.
constexpr float kSoundDelay = 2.5f;
constexpr float kFadeDuration = 0.5f;
constexpr float kLoadingDelay = 2;

TweenAlpha& FadeOf(const Node& node) {
    return *node.GetComponent<TweenAlpha>();
}

}  // namespace

void QuibSplashAnimation::Start() {
    startRotation = dizezev->EulerAngles().z;
    startScale = dizezev->LocalScale().x;
    samples.resize(detail);
    StartRoutine(ShowIE());
}

void QuibSplashAnimation::Update() {
    AudioListener::GetOutputData(samples);
    float loudness = 0;
    // A sum and not a mean, so a larger `detail` makes the logo move more for the same sound.
    for (const float sample : samples) loudness += std::abs(sample);

    const float scale = startScale + loudness * scaleAmplitude;
    dizezev->SetEulerAngles({0, 0, startRotation + loudness * rotationAmplitude});
    dizezev->SetLocalScale({scale, scale, 1});
}

Routine QuibSplashAnimation::ShowIE() {
    const Handle<Node> logo[] = {dizezev, quib};
    for (const Handle<Node>& part : logo) FadeOf(*part).PlayForward();
    co_await Seconds(kSoundDelay);

    const Handle<AudioSource> sound = GetComponent<AudioSource>();
    sound->Play();
    co_await Until([&] { return !sound->IsPlaying(); });
    // Waits 1.5 s, so that with the fade of 0.5 s the logo is gone 2 s after the sound ends.
    co_await Seconds(kLoadingDelay - kFadeDuration);

    for (const Handle<Node>& part : logo) {
        // The fade in ran at the tween's own duration; from here it must match the wait below.
        FadeOf(*part).duration = kFadeDuration;
        FadeOf(*part).PlayReverse();
    }
    co_await Seconds(kFadeDuration);
    FadeOf(*loadingWorld).PlayForward();
    co_await Seconds(kFadeDuration);

    for (const Handle<Node>& part : logo) part->SetActive(false);
    // This tween keeps its own duration and may still be running, so it is brought to its end
    // before the load.
    FadeOf(*loadingWorld).SkipToEnd();
    co_await NextFrame();

    // The world loader brings the sound back, when the truck has been put down.
    AudioListener::volume = 0;
    Scenes::Load("MainScene");
}

}  // namespace quib
