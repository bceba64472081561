/*
 * Moves a node towards a position by one of three routes: in world space, through the scroll view
 * whose content it is, or directly in local space. Begin reuses the tween that the node already
 * has.
 */
#include "shell/menu/tween_scroll_view.h"

#include "platform/ui/widgets/scroll_view.h"

namespace quib {

TweenScrollView& TweenScrollView::Begin(Node& node, float duration, Vector3 position) {
    TweenScrollView& tween = node.GetOrAddComponent<TweenScrollView>();
    tween.duration = duration;
    tween.from = tween.Value();
    tween.to = position;
    duration > 0 ? tween.Restart() : tween.SkipToEnd();
    return tween;
}

Vector3 TweenScrollView::Value() const {
    return worldSpace ? GetNode().Position() : GetNode().LocalPosition();
}

void TweenScrollView::SetValue(Vector3 value) {
    const Handle<UIScrollView> view = GetComponentInParent<UIScrollView>();
    if (worldSpace) {
        GetNode().SetPosition(value);
    } else if (view && view->content.Get() == &GetNode()) {
        // Scroll is given a step and not a place, so the step is measured from where the content
        // is now: from x -100 to -130 it is -30.
        view->Scroll({value.x - Value().x, 0});
    } else {
        GetNode().SetLocalPosition(value);
    }
}

}  // namespace quib
