/// Components that place other things on a screen.
#pragma once

#include "platform/ui/rect.h"

namespace quib {

/// Keeps its node at a side or corner of the nearest rectangle above it, as the window changes.
/// Nodes in between do not count, so sliding one of them carries the anchored node along. The
/// anchor owns its node's position: what is to be tweened or dragged goes on a child.
class UIAnchor final : public Component {
public:
    Vector2 side;                  ///< -1 left or bottom, 0 centre, 1 right or top.
    Vector2 offset;                ///< From there to the node, design units.
    bool stretchesWidth = false;   ///< The node's own rectangle is as wide as the one above.
    bool stretchesHeight = false;  ///< The same for the height.
    Vector2 margin;                ///< What stretching leaves free at each end, design units.
    bool ignoresSafeArea = false;  ///< Follows the whole window instead.

    void Apply();

    int UpdateOrder() const override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    Rect Frame() const;
};

/// Lays out its active children in rows, from the top left, when it starts and when it is asked to.
class UIGrid final : public Component {
public:
    static constexpr int kOneRow = 0;

    Vector2 cellSize{100};  ///< From one child to the next, design units.
    int columns = 1;        ///< Children in each row, or kOneRow.
    /// Where the node lies among the children's centres, 0..1 from the bottom left. The default
    /// puts the first child on the node.
    Vector2 pivot{0, 1};

    void Reposition();
    int ActiveCount() const;

    void Start() override { Reposition(); }
};

}  // namespace quib
