/*
 * Scrolls by moving the content node between two end positions that FindRange measures afresh at
 * each use, so content may grow or shrink at any time. Drags move the content at once through
 * Scroll, while the wheel only adds speed. LateUpdate turns the drag of the frame into a speed,
 * and once the finger is gone lets that speed glide out. A second component carries a whole node
 * along with the finger.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/clock.h"

namespace quib {
namespace {

constexpr float kGlideTime = 0.25f;   ///< A flung view slows to a third in this many seconds.
constexpr float kFollowRate = 25;     ///< How fast the speed follows the finger's, per second.
constexpr float kNotchDistance = 90;  ///< Design units per notch of the wheel.
constexpr float kRestingSpeed = 5;    ///< Design units per second.
constexpr float kShortestScrollBar = 32;

}  // namespace

void UIScrollView::Awake() {
    const Handle<UIPanel> panel = GetComponent<UIPanel>();
    panel->clips = true;
    panel->isTouchable = true;
}

// Otherwise the view would resume an old drag or glide when it is enabled again.
void UIScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

// The bounds are taken relative to the content's own position, so they stay the same however far
// it has been scrolled. An axis that does not scroll keeps its present position as both ends,
// which holds it in place.
UIScrollView::Range UIScrollView::FindRange() const {
    const Vector2 position = content->LocalPosition();
    const Matrix4 toView = GetNode().WorldToLocal();
    Bounds bounds;
    for (const Handle<UIRect>& rect : content->GetComponentsInChildren<UIRect>()) {
        const Rect area = EnclosingRect(rect->LocalRect(), toView * rect->GetNode().LocalToWorld());
        bounds.Enclose({{area.Min() - position, 0}, {area.Max() - position, 0}});
    }
    Range range{position, position};
    // A view that is scaled to nothing, as it pops up, cannot measure its content.
    if (bounds.IsEmpty() || !IsFinite(bounds.Size())) return range;

    const Rect view = GetComponent<UIPanel>()->LocalRect();
    Vector2 excess = Vector2(bounds.Size()) - view.Size();
    // An excess below half a unit, or a negative one, becomes exactly 0. Both ends are then equal,
    // and WantsDrag declines the drag.
    excess *= glm::step(0.5f, excess);
    if (scrollsX) {
        range.start.x = view.x - bounds.min.x;
        range.end.x = range.start.x - excess.x;
    }
    if (scrollsY) {
        // In a view from -150 to 150, content reaching from -500 to 0 starts at 150, with its top
        // at the view's top, and ends at 350, moved up by the excess of 200.
        range.start.y = view.Max().y - bounds.max.y;
        range.end.y = range.start.y + excess.y;
    }
    return range;
}

Vector2 UIScrollView::Position() const {
    const auto [start, end] = FindRange();
    const Vector3 position = content->LocalPosition();
    return {InverseLerp(start.x, end.x, position.x), InverseLerp(start.y, end.y, position.y)};
}

void UIScrollView::SetPosition(Vector2 position) {
    const auto [start, end] = FindRange();
    velocity = {};
    content->SetLocalPosition({glm::mix(start, end, glm::clamp(position, 0.0f, 1.0f)), 0});
}

void UIScrollView::Scroll(Vector2 distance) {
    // The end lies below the start on x but above it on y, so the limits are sorted before
    // clamping.
    const auto [start, end] = FindRange();
    const Vector2 wanted = Vector2(content->LocalPosition()) + distance;
    content->SetLocalPosition({glm::clamp(wanted, glm::min(start, end), glm::max(start, end)), 0});
}

bool UIScrollView::WantsDrag() const {
    const auto [start, end] = FindRange();
    return start != end;
}

void UIScrollView::OnDragStart() {
    isDragging = true;
    velocity = {};
}

void UIScrollView::OnDrag(Vector2 delta) {
    // The difference of two converted points cancels the offset of the node and leaves a pure
    // distance.
    const Vector2 distance = LocalPointOf(GetNode(), delta) - LocalPointOf(GetNode(), {0, 0});
    dragged += distance;
    Scroll(distance);
    onDragged();
}

void UIScrollView::OnScroll(float notches) {
    const Vector2 direction = scrollsY ? Vector2(0, -1) : Vector2(1, 0);
    // A notch adds 360 units per second. A glide covers about its speed times kGlideTime, which
    // makes 90 units.
    velocity += direction * notches * kNotchDistance / kGlideTime;
}

void UIScrollView::LateUpdate() {
    const float elapsed = Time::RealDelta();
    if (isDragging && elapsed > 0) {
        // OnDrag has already moved the content, so here only the speed is tracked. A finger that
        // rests before lifting lets it fade, and the view is not flung.
        velocity = Lerp(velocity, dragged / elapsed, kFollowRate * elapsed);
    } else {
        // Also at rest, as the content may have shrunk.
        Scroll(velocity * elapsed);
        velocity *= Length(velocity) > kRestingSpeed ? std::exp(-elapsed / kGlideTime) : 0;
    }
    dragged = {};
    if (scrollBar) ShowScrollBar();
}

void UIScrollView::ShowScrollBar() {
    const int axis = scrollsY ? 1 : 0;
    const auto [start, end] = FindRange();
    const float excess = std::abs(end[axis] - start[axis]);
    scrollBar->SetEnabled(excess > 0);

    const Rect view = GetComponent<UIPanel>()->LocalRect();
    const float room = view.Size()[axis];
    // A view of 300 with an excess of 300 shows half its content and gets a bar of 150.
    scrollBar->size[axis] = std::max(room * room / (room + excess), kShortestScrollBar);
    Vector3 position = scrollBar->GetNode().LocalPosition();
    const float share = InverseLerp(start[axis], end[axis], content->LocalPosition()[axis]);
    const float travel = (share - 0.5f) * (room - scrollBar->size[axis]);
    // The sign turns on y, where up is positive: at the start the bar belongs at the top.
    position[axis] = view.Center()[axis] + (scrollsY ? -travel : travel);
    scrollBar->GetNode().SetLocalPosition(position);
}

void UIDragObject::OnDrag(Vector2 delta) {
    Node& node = target ? *target : GetNode();
    const UIRoot& root = UIRoot::Of(node);
    const Rect safe = root.SafeArea();
    const Vector2 wanted = Vector2(node.Position()) + delta / root.PixelsPerUnit();
    node.SetPosition({glm::clamp(wanted, safe.Min(), safe.Max()), 0});
}

}  // namespace quib
