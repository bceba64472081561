/*
 * Runs tweens on a linear progress: Update advances it by the elapsed time, eases it and hands the
 * factor to Apply, where each derived class writes its property. Play goes on from the present
 * progress, while JumpTo stops at a given one.
 */
#include "platform/ui/tween.h"

#include <glm/gtx/easing.hpp>

#include "platform/clock.h"
#include "platform/ui/rect.h"

namespace quib {
namespace {

float Ease(Easing easing, float t) {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return glm::cubicEaseIn(t);
        case Easing::Out: return glm::cubicEaseOut(t);
        case Easing::InOut: return SmoothStep(0, 1, t);
        case Easing::Overshoot: return glm::backEaseOut(t);
    }
    return t;
}

}  // namespace

void UITween::Play(bool forward) {
    isForward = forward;
    isPlaying = true;
    Apply(Ease(easing, progress));
}

void UITween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void UITween::JumpTo(float newProgress) {
    isPlaying = false;
    progress = newProgress;
    // The next forward run from the beginning waits for its delay again.
    waited = 0;
    Apply(progress);
}

void UITween::OnEnable() {
    if (playsWhenEnabled) Restart();
}

void UITween::Update() {
    if (!isPlaying) return;
    const float elapsed = ignoresTimeScale ? Time::RealDelta() : Time::Delta();
    // A run that is resumed midway or goes in reverse does not wait.
    if (isForward && progress == 0 && waited < delay) {
        waited += elapsed;
        return;
    }

    // Without a duration the tween arrives in one update.
    const float step = duration > 0 ? elapsed / duration : 1;
    progress += isForward ? step : -step;
    const bool hasArrived = isForward ? progress >= 1 : progress <= 0;
    if (hasArrived && style == Style::Once) {
        // Stops exactly at the end before the event is raised, so a handler may start the tween
        // again without this update undoing it.
        JumpTo(isForward ? 1 : 0);
        onFinished();
        return;
    }
    if (hasArrived && style == Style::Loop) progress = Repeat(progress, 1);
    if (hasArrived && style == Style::PingPong) {
        progress = PingPong(progress, 1);
        isForward = !isForward;
    }
    Apply(Ease(easing, progress));
}

void TweenPosition::Apply(float factor) {
    const Vector3 position = glm::mix(from, to, factor);
    if (worldSpace) {
        GetNode().SetPosition(position);
    } else {
        GetNode().SetLocalPosition(position);
    }
}

void TweenScale::Apply(float factor) {
    GetNode().SetLocalScale(glm::mix(from, to, factor));
}

void TweenAlpha::Apply(float factor) {
    GetComponent<UIRect>()->alpha = Lerp(from, to, factor);
}

void TweenColor::Apply(float factor) {
    GetComponent<UIWidget>()->color = Lerp(from, to, factor);
}

void UIPlayTween::Play(bool forward) {
    Node& node = target ? *target : GetNode();
    node.SetActive(true);
    for (const Handle<UITween>& tween : node.GetComponents<UITween>()) {
        if (tween->group != group) continue;
        // Jumps to the end that the run leaves from: 0 forward, 1 in reverse. Otherwise the tween
        // goes on from where it stands.
        if (resetsOnPlay) forward ? tween->ResetToBeginning() : tween->SkipToEnd();
        tween->Play(forward);
    }
}

}  // namespace quib
