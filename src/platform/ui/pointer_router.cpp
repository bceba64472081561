/*
 * Follows each finger from the touch that puts it down until it lifts, and tells the listeners on
 * the nodes concerned. Update first releases fingers whose node was hidden, then passes the
 * touches through Press, Move and Release, and handles the mouse last. Press picks the frontmost
 * node that accepts the point, and the finger stays with that node. Attend publishes the finger in
 * UIPointer before press and drag listeners are called, so they can read its position and node.
 */
#include "platform/ui/pointer_router.h"

#include "platform/input.h"
#include "platform/ui/stacking.h"
#include "platform/ui/widgets/input_field.h"

namespace quib {
namespace {

constexpr float kTapSlack = 12;  ///< Design units.

template <class Listener, class... Args>
void Tell(const Handle<Node>& node, void (Listener::*message)(Args...), Args... args) {
    // Callers may pass an empty drag target or hovered node without checking.
    if (!node) return;
    node->Send([&](Component& component) {
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && component.IsEnabled()) (listener->*message)(args...);
    });
}

Handle<Node> DragTargetFor(Handle<Node> node) {
    for (; node; node = node->Parent()) {
        for (int i = 0; i < node->ComponentCount(); ++i) {
            const Component& component = node->ComponentAt(i);
            const auto* listener = dynamic_cast<const DragListener*>(&component);
            if (listener && component.IsEnabled() && listener->WantsDrag()) return node;
        }
    }
    return {};
}

bool IsTakenBy(const Node& node, Vector2 point) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        const auto* filter = dynamic_cast<const HitFilter*>(&component);
        if (filter && component.IsEnabled() && !filter->IsRaycastLocationValid(point)) return false;
    }
    return true;
}

}  // namespace

Handle<Node> UIPointer::NodeAt(Vector2 point) {
    std::vector<StackedRect> stack;
    StackRects(stack);
    // The stack runs from back to front, so the search goes backwards and its first hit is the
    // frontmost.
    const auto hit = std::find_if(stack.rbegin(), stack.rend(), [&](const StackedRect& entry) {
        return entry.rect->isTouchable && entry.clip.Contains(point) &&
               entry.rect->ContainsScreenPoint(point) && IsTakenBy(entry.rect->GetNode(), point);
    });
    return hit == stack.rend() ? nullptr : &hit->rect->GetNode();
}

void PointerRouter::Update(bool isCovered) {
    ReleaseHidden();
    for (const Touch& touch : Input::Touches()) {
        // Only new touches are kept out while covered; fingers already down go on and are released
        // as usual.
        if (touch.phase == Touch::Phase::Began && !isCovered) Press(touch.id, touch.position);
        // Moving before releasing lets the last position count for the drag and for the click.
        // Fingers that went down on nothing have no entry and are skipped.
        if (Finger* finger = Find(touch.id)) Move(*finger, touch.position);
        if (touch.phase == Touch::Phase::Ended) Release(touch.id, true);
    }
    UIPointer::pressed = fingers.empty() ? nullptr : fingers.back().pressed;
    FollowMouse();
}

void PointerRouter::Press(int id, Vector2 point) {
    const Handle<Node> node = UIPointer::NodeAt(point);
    // This comes before the return below because a press on empty space also takes the keyboard
    // from the input.
    if (const Handle<UIInput> input = UIInput::Selected(); input && node != input->GetNode()) {
        input->Deselect();
    }
    if (!node) return;

    // Asked before the finger is added, which would otherwise count itself.
    const bool isFirstFinger = !IsHeld(node);
    // At 1.5 pixels per unit, 12 units allow 18 pixels.
    const float slack = kTapSlack * UIRoot::Of(*node).PixelsPerUnit();
    Attend(fingers.emplace_back(Finger{id, point, point, slack, node}));
    if (isFirstFinger) Tell(node, &PressListener::OnPress, true);
}

void PointerRouter::Move(Finger& finger, Vector2 point) {
    if (point == finger.position) return;
    // Once strayed, a finger stays so, even if it comes back to its start.
    finger.hasStrayed |= Distance(point, finger.start) > finger.slack;
    if (!finger.dragged) {
        // A control that is itself dragged answers at once; a list waits to tell a drag from a tap.
        const Handle<Node> target = DragTargetFor(finger.pressed);
        if (target && (finger.hasStrayed || target == finger.pressed)) {
            finger.dragged = target;
            Attend(finger);
            Tell(target, &DragListener::OnDragStart);
        } else if (target) {
            // The position is left as it was, so the distance covered while waiting is not lost:
            // with a slack of 12, moves of 8 and then 6 start the drag with a delta of 14.
            return;
        }
    }
    const Vector2 delta = point - std::exchange(finger.position, point);
    Attend(finger);
    Tell(finger.dragged, &DragListener::OnDrag, delta);
}

void PointerRouter::Release(int id, bool mayClick) {
    if (!Find(id)) return;
    // A copy, as the entry goes before listeners are told; IsHeld then sees only the other
    // fingers.
    const Finger finger = *Find(id);
    std::erase_if(fingers, [id](const Finger& other) { return other.id == id; });
    const bool isLastFinger = !IsHeld(finger.pressed);
    // A control that drags at once can still be clicked, as long as the finger stayed within its
    // slack.
    const bool isClick = mayClick && isLastFinger && !(finger.dragged && finger.hasStrayed) &&
                         UIPointer::NodeAt(finger.position) == finger.pressed;

    Attend(finger);
    Tell(finger.dragged, &DragListener::OnDragEnd);
    if (isLastFinger) Tell(finger.pressed, &PressListener::OnPress, false);
    if (isClick) Tell(finger.pressed, &PressListener::OnClick);
}

void PointerRouter::ReleaseHidden() {
    // Release erases from the list, so the loop runs over a copy.
    for (const Finger& finger : std::vector(fingers)) {
        if (!finger.pressed || !finger.pressed->IsActiveInHierarchy()) Release(finger.id, false);
    }
}

void PointerRouter::FollowMouse() {
    const Vector2 point = Input::MousePosition();
    const float notches = Input::Wheel();
    // A resting mouse costs no search, so a node that appears beneath it is hovered only after the
    // next movement or turn of the wheel.
    if (std::exchange(mousePosition, point) == point && notches == 0) return;

    const Handle<Node> node = UIPointer::NodeAt(point);
    if (node != hovered) {
        Tell(std::exchange(hovered, node), &PressListener::OnHover, false);
        Tell(node, &PressListener::OnHover, true);
    }
    if (notches != 0) Tell(DragTargetFor(node), &DragListener::OnScroll, notches);
}

// The pointer holds only until the list of fingers changes.
PointerRouter::Finger* PointerRouter::Find(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

bool PointerRouter::IsHeld(const Handle<Node>& node) const {
    return std::ranges::find(fingers, node, &Finger::pressed) != fingers.end();
}

void PointerRouter::Attend(const Finger& finger) {
    UIPointer::position = finger.position;
    UIPointer::pressed = finger.pressed;
}

}  // namespace quib
