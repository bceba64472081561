/*
 * Converts between a node's own space, the design units of a root and screen pixels. A root scales
 * both axes by one factor and has its origin in the middle of the window, and the screen boxes and
 * hit tests of rectangles build on that. Enabled roots are kept in a shared list, from which the
 * screens are stacked.
 */
#include "platform/ui/rect.h"

#include <stdexcept>

#include "platform/screen.h"

namespace quib {
namespace {

// Plain pointers that own nothing; OnDisable has to remove what OnEnable added.
std::vector<UIRoot*> shownRoots;

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

Rect UIRect::LocalRect() const {
    const Vector2 corner = offset - pivot * size;
    return {corner.x, corner.y, size.x, size.y};
}

Rect UIRect::ScreenRect() const {
    const UIRoot& root = UIRoot::Of(GetNode());
    const Rect area = EnclosingRect(LocalRect(), GetNode().LocalToWorld());
    return Between(root.ToScreen({area.Min(), 0}), root.ToScreen({area.Max(), 0}));
}

bool UIRect::ContainsScreenPoint(Vector2 point) const {
    // The upright box of a turned rectangle also covers points beside it, so the point must lie in
    // the local area too.
    return ScreenRect().Contains(point) && LocalRect().Contains(LocalPointOf(GetNode(), point));
}

UIRoot& UIRoot::Of(const Node& node) {
    const Handle<UIRoot> root = node.GetComponentInParent<UIRoot>();
    if (!root) throw std::logic_error(node.Path() + " is not under a UIRoot");
    return *root;
}

const std::vector<UIRoot*>& UIRoot::Shown() {
    return shownRoots;
}

float UIRoot::PixelsPerUnit() const {
    // The lower bound of 1 keeps the factor above 0, as FromScreen divides by it. By default a
    // window of 720 by 1280 gives min(0.75, 1.78) = 0.75.
    const Vector2 fit = glm::max(Screen::Size(), 1.0f) / Vector2(minimumWidth, manualHeight);
    return std::min(fit.x, fit.y);
}

Rect UIRoot::LocalRect() const {
    return Between(FromScreen({0, 0}), FromScreen(Screen::Size()));
}

Rect UIRoot::SafeArea() const {
    const Rect safe = Screen::SafeArea();
    return Between(FromScreen(safe.Min()), FromScreen(safe.Max()));
}

Vector2 UIRoot::ToScreen(Vector3 position) const {
    return Vector2(position) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

Vector3 UIRoot::FromScreen(Vector2 point) const {
    return {(point - Screen::Size() / 2.0f) / PixelsPerUnit(), 0};
}

void UIRoot::OnEnable() {
    shownRoots.push_back(this);
}

void UIRoot::OnDisable() {
    std::erase(shownRoots, this);
}

Vector2 ScreenPointOf(const Node& node) {
    return UIRoot::Of(node).ToScreen(node.Position());
}

Vector2 LocalPointOf(const Node& node, Vector2 screenPoint) {
    return node.InverseTransformPoint(UIRoot::Of(node).FromScreen(screenPoint));
}

Rect EnclosingRect(const Rect& rect, const Matrix4& transform) {
    const Bounds box = Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(transform);
    return Between(box.min, box.max);
}

}  // namespace quib
