/*
 * Slides a panel with tweens found on its own node, and keeps one flag for whether it is hidden.
 * Show turns the holder on before the slide in. Hide leaves it on during the slide out, and the
 * end of that slide calls Deactivate, which turns it off.
 */
#include "shell/menu/ui_on_screen_control_transitions.h"

#include "platform/ui/tween.h"

namespace quib {

void UIOnScreenControlTransitions::Awake() {
    holder = GetNode().Find("Holder");
    for (const Handle<TweenPosition>& tween : GetNode().GetComponents<TweenPosition>()) {
        if (tween->group == kShowGroup) show = tween;
        if (tween->group == kHideGroup) hide = tween;
        if (tween->group == kExtraGroup) extra = tween;
    }
    // The show and hide tweens must both have been found by now; extra alone is checked before
    // use.
    startingPosition = show->from.y;
    endingPosition = show->to.y;
    hide->onFinished.Subscribe(this, &UIOnScreenControlTransitions::Deactivate);
    show->ResetToBeginning();
}

void UIOnScreenControlTransitions::Show() {
    if (!isHidden) return;
    isHidden = false;
    // A slide out that went on would put the panel away when it ends.
    StopSliding();
    holder->SetActive(true);
    show->Restart();
}

void UIOnScreenControlTransitions::Hide() {
    if (isHidden) return;
    // Set as the slide out begins, not when it ends, so that a Show in the meantime is accepted
    // and turns the panel round.
    isHidden = true;
    StopSliding();
    hide->Restart();
}

void UIOnScreenControlTransitions::Extra() {
    if (!isHidden && extra) extra->Restart();
}

void UIOnScreenControlTransitions::Deactivate() {
    isHidden = true;
    StopSliding();
    show->ResetToBeginning();
    holder->SetActive(false);
}

void UIOnScreenControlTransitions::SetNewStartingPosition(float y) {
    // One place serves both tweens, so a slide out ends exactly where the next slide in begins.
    // The x and z become 0.
    show->from = hide->to = kUp * y;
}

void UIOnScreenControlTransitions::SetNewEndPosition(float y) {
    show->to = hide->from = kUp * y;
}

void UIOnScreenControlTransitions::StopSliding() {
    for (const Handle<TweenPosition>& tween : {show, hide, extra}) {
        if (tween) tween->Stop();
    }
}

}  // namespace quib
