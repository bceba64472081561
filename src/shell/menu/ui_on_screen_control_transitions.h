/// A panel that slides in and out. Its node carries the position tweens: group 0 shows it, 1 hides
/// it and 2 is a further move. The content is on the child "Holder", which is off while hidden.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class TweenPosition;

class UIOnScreenControlTransitions : public Component {
public:
    enum Group { kShowGroup, kHideGroup, kExtraGroup };

    Handle<TweenPosition> show;
    Handle<TweenPosition> hide;
    Handle<TweenPosition> extra;  ///< Optional.
    Handle<Node> holder;
    bool isHidden = true;
    float startingPosition = 0;  ///< The y at which `show` began when the panel woke.
    float endingPosition = 0;    ///< And the y at which it ended.

    /// Neither does anything in the state that it leads to.
    void Show();
    void Hide();
    void Extra();
    /// Hides the panel at once.
    void Deactivate();
    /// Where the panel waits while it is hidden.
    void SetNewStartingPosition(float y);
    /// Where it stands while it shows.
    void SetNewEndPosition(float y);

    void Awake() override;

private:
    void StopSliding();
};

}  // namespace quib
