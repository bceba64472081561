/*
 * Places nodes by arithmetic on rectangles: an anchor follows its frame at each late update, while
 * a grid moves its children only when Reposition runs.
 */
#include "platform/ui/layout.h"

namespace quib {

int UIAnchor::UpdateOrder() const {
    constexpr int kAfterTheGame = 1000;
    return kAfterTheGame;
}

Rect UIAnchor::Frame() const {
    if (ignoresSafeArea) return UIRoot::Of(GetNode()).LocalRect();
    // The search starts at the parent, as it would otherwise find the node's own rectangle, which
    // Apply may resize.
    return GetNode().Parent()->GetComponentInParent<UIRect>()->LocalRect();
}

void UIAnchor::Apply() {
    const Rect frame = Frame();
    // In a frame 960 wide and centred on 0, side 1 with offset -20 gives x = 480 - 20 = 460.
    const Vector3 position(frame.Center() + side * frame.Size() / 2.0f + offset, 0);
    if (position != GetNode().LocalPosition()) GetNode().SetLocalPosition(position);

    if (stretchesWidth) GetComponent<UIRect>()->size.x = frame.width - 2 * margin.x;
    if (stretchesHeight) GetComponent<UIRect>()->size.y = frame.height - 2 * margin.y;
}

void UIGrid::Reposition() {
    const int count = ActiveCount();
    // With no children perRow would be 0, and the divisions below need at least 1.
    if (count == 0) return;
    const int perRow = columns == kOneRow ? count : std::min(columns, count);
    // Steps between centres, not cells: 5 children in 2 columns span (1, 2).
    const Vector2 span(perRow - 1, (count - 1) / perRow);
    const Vector2 topLeft = (Vector2(0, 1) - pivot) * span;

    int index = 0;
    for (const Handle<Node>& child : GetNode().Children()) {
        if (!child->IsActive()) continue;
        const Vector2 cell(index % perRow, -(index / perRow));
        child->SetLocalPosition({(topLeft + cell) * cellSize, 0});
        ++index;
    }
}

int UIGrid::ActiveCount() const {
    return std::ranges::count_if(GetNode().Children(),
                                 [](const Handle<Node>& child) { return child->IsActive(); });
}

}  // namespace quib
