/*
 * Walks the tree of each shown root, parents first, and collects visible rectangles with the
 * opacity, depth and clip they inherit. Sorting by depth and then by the order of the walk puts
 * children over parents of equal depth.
 */
#include "platform/ui/stacking.h"

namespace quib {
namespace {

constexpr float kFaintestVisible = 1.0f / 255;

Rect Overlap(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    const Vector2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

// `inherited` is a copy, so changes reach the subtree but not the siblings.
void StackTree(const Node& node, StackedRect inherited, std::vector<StackedRect>& stack) {
    if (const Handle<UIRect> rect = node.GetComponent<UIRect>()) {
        inherited.rect = rect.Get();
        inherited.treeOrder = stack.size();
        inherited.alpha *= rect->alpha;
        // Opacities multiply: 0.05 within 0.05 is 0.0025, below 1/255, and drops the whole
        // subtree.
        if (inherited.alpha < kFaintestVisible) return;
        if (const Handle<UIPanel> panel = rect.As<UIPanel>()) {
            // A disabled panel ends the walk here, while another disabled rectangle leaves out
            // only itself.
            if (!panel->IsEnabled()) return;
            inherited.depth += panel->depth;
            if (panel->clips) inherited.clip = Overlap(inherited.clip, panel->ScreenRect());
        }
        if (rect->IsEnabled()) stack.push_back(inherited);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) StackTree(node.Child(i), inherited, stack);
    }
}

}  // namespace

void StackRects(std::vector<StackedRect>& stack) {
    stack.clear();
    for (const UIRoot* root : UIRoot::Shown()) {
        StackTree(root->GetNode(), {.root = root, .clip = root->ScreenRect()}, stack);
    }
    std::ranges::sort(stack, {}, [](const StackedRect& entry) {
        return std::pair(entry.depth, entry.treeOrder);
    });
}

}  // namespace quib
