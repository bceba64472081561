/// The order in which the rectangles of all screens lie over one another.
#pragma once

#include <vector>

#include "platform/ui/rect.h"

namespace quib {

/// A visible rectangle with what it inherits from those above it in the tree.
struct StackedRect {
    const UIRect* rect = nullptr;
    const UIRoot* root = nullptr;
    int depth = 0;
    size_t treeOrder = 0;
    float alpha = 1;
    Rect clip;  ///< Screen pixels.
};

/// Fills `stack` from the back to the front. It holds until the next change to a screen.
void StackRects(std::vector<StackedRect>& stack);

}  // namespace quib
