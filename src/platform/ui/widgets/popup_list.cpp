/*
 * Runs a drop-down choice. A click builds a popup under the root: a cover of the root's size whose
 * button closes it, and on it a frame with a scroll view that holds a button row per item.
 * Choosing a row closes the popup and then goes through SetValue, which updates the label and
 * raises onChange.
 */
#include "platform/ui/widgets/popup_list.h"

#include "platform/ui/layout.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/sprite.h"

namespace quib {
namespace {

constexpr int kPopupDepth = 1000;
constexpr float kMostRows = 5.5f;  ///< Half a row tells that there are more.
constexpr float kGap = 4;          ///< Between the control and its list, design units.
constexpr float kTextMargin = 16;
constexpr float kShadow = 14;

/// Below the control where there is room, and otherwise above it.
Vector2 PlaceList(const Rect& control, float height, const Rect& screen) {
    // With a screen from 0 to 300, a control from 100 to 140 and a list 200 high, the space below
    // would start at -104, so the list goes above, at 144. That would pass the top, so it is
    // pushed down to 100 and covers the control.
    const float below = control.y - kGap - height;
    const float bottom = below >= screen.y ? below : control.Max().y + kGap;
    return {control.Center().x, std::min(bottom, screen.Max().y - height) + height / 2};
}

}  // namespace

void UIPopupList::SetValue(std::string newValue) {
    if (newValue == value) return;
    value = std::move(newValue);
    label->text = value;
    // The outer list is put back afterwards, so a handler that sets another list's value still
    // finds its own list in Current() when that call returns.
    const Handle<UIPopupList> outer = std::exchange(current, this);
    onChange();
    current = outer;
}

void UIPopupList::Close() {
    // The handle is emptied before the node is destroyed, so IsOpen() is already false while that
    // happens.
    if (popup) std::exchange(popup, {})->Destroy();
}

void UIPopupList::OnClick() {
    if (IsOpen() || items.empty()) return;
    // Under the root, so that no panel above the control clips the list.
    popup =
        UIRoot::Of(GetNode()).GetNode().AddChild("Popup", [this](Node& node) { BuildPopup(node); });
}

void UIPopupList::BuildPopup(Node& node) {
    const UIRoot& root = UIRoot::Of(GetNode());
    auto& cover = node.AddComponent<UIPanel>();
    cover.size = root.LocalRect().Size();
    cover.depth = kPopupDepth;
    node.AddComponent<UIButton>().onClick.Subscribe(this, &UIPopupList::Close);

    const Rect control =
        EnclosingRect(GetComponent<UIRect>()->LocalRect(), GetNode().LocalToWorld());
    // With rows 40 high, three items give a list of 120, and eight give 220 and have to be
    // scrolled.
    const Vector2 size = control.Size() * Vector2(1, std::min<float>(items.size(), kMostRows));
    Node& frame = node.AddChild("Frame", {PlaceList(control, size.y, root.SafeArea()), 0});
    auto& plate = frame.AddComponent<UISprite>();
    plate.size = size;
    plate.color = background;
    plate.cornerRadius = cornerRadius;
    plate.shadow = kShadow;

    Node& view = frame.AddChild("View");
    view.AddComponent<UIPanel>().size = size;
    Node& list = view.AddChild("Items");
    view.AddComponent<UIScrollView>().content = list;
    for (const std::string& item : items) AddItem(list, item, control.Size());
    auto& grid = list.AddComponent<UIGrid>();
    grid.cellSize = control.Size();
    grid.Reposition();
}

void UIPopupList::AddItem(Node& list, const std::string& item, Vector2 rowSize) {
    Node& row = list.AddChild(item);
    auto& plate = row.AddComponent<UISprite>();
    plate.size = rowSize;
    plate.color = kClear;
    plate.cornerRadius = cornerRadius;
    // The item is captured by copy, so the choice holds even if the items change while the list is
    // open. Closing first lets onChange handlers find the list closed.
    row.AddComponent<UIButton>().onClick.Subscribe(this, [this, item] {
        Close();
        SetValue(item);
    });

    auto& text = row.AddChild("Label").AddComponent<UILabel>();
    text.size = rowSize - Vector2(2 * kTextMargin, 0);
    text.text = item;
    text.style = label->style;
    text.color = item == value ? highlight : label->color;
}

}  // namespace quib
