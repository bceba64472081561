/// Tweens move one property of their node between two values over time. They work on any node, in
/// a screen or in the world, and stand still while it is inactive.
#pragma once

#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/node.h"

namespace quib {

enum class Easing { Linear, In, Out, InOut, Overshoot };

class UITween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 0.3f;  ///< Seconds from one end to the other.
    float delay = 0;        ///< Seconds before it leaves its beginning.
    Easing easing = Easing::Out;
    Style style = Style::Once;
    int group = 0;                  ///< Tells the tweens of one node apart.
    bool ignoresTimeScale = true;   ///< Runs in real time, so also while the game is paused.
    bool playsWhenEnabled = false;  ///< Restarts each time that its node appears.
    Event<> onFinished;             ///< At whichever end a single run arrives.

    /// Both go on from where the tween stands.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Plays forward from the beginning.
    void Restart();
    void Stop() { isPlaying = false; }
    /// Stops, and shows the start value or the end value. No finish is reported.
    void ResetToBeginning() { JumpTo(0); }
    void SkipToEnd() { JumpTo(1); }

    bool IsPlaying() const { return isPlaying; }
    float Progress() const { return progress; }

    void OnEnable() override;
    void Update() override;

protected:
    /// `factor` is 0 at the start value and 1 at the end value, and may overshoot.
    virtual void Apply(float factor) = 0;

private:
    void JumpTo(float newProgress);

    float progress = 0;  ///< 0..1, before easing.
    float waited = 0;    ///< Seconds of the delay that have passed.
    bool isForward = true;
    bool isPlaying = false;
};

class TweenPosition : public UITween {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;  ///< Otherwise relative to the parent.

protected:
    void Apply(float factor) override;
};

class TweenScale final : public UITween {
public:
    Vector3 from = kOne;
    Vector3 to = kOne;

private:
    void Apply(float factor) override;
};

/// Fades the node's rectangle with everything under it.
class TweenAlpha final : public UITween {
public:
    float from = 0;
    float to = 1;

private:
    void Apply(float factor) override;
};

/// Tints the node's widget.
class TweenColor final : public UITween {
public:
    Color from = kWhite;
    Color to = kWhite;

private:
    void Apply(float factor) override;
};

/// Plays one group of a node's tweens together.
class UIPlayTween final : public Component {
public:
    Handle<Node> target;  ///< Activated by playing; the component's own node when empty.
    int group = 0;
    bool resetsOnPlay = false;  ///< Each run starts from its far end.

    void Play(bool forward);
};

}  // namespace quib
