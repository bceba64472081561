/*
 * Pulses a sprite's tint through shades of grey and hangs the sprite under whichever node is to be
 * marked, taking its size from that node's rectangle.
 */
#include "shell/menu/selected_menu_item.h"

#include "platform/clock.h"
#include "platform/ui.h"

namespace quib {

void SelectedMenuItem::Awake() {
    uiSprite = GetComponent<UISprite>();
    uiSprite->color = kWhite.WithAlpha(colorOpacity);
    if (!isColor) instance = this;
}

void SelectedMenuItem::Update() {
    // At a speed of 10 the grey climbs from 0 to 1 in 0.1 s and falls back in the next 0.1 s.
    const float grey = PingPong(static_cast<float>(Time::Now()) * colorChangeSpeed, 1);
    uiSprite->color = kWhite.Scaled(grey).WithAlpha(colorOpacity);
}

void SelectedMenuItem::SetPosition() {
    SetPosition(UIPointer::PressedNode());
}

void SelectedMenuItem::SetPosition(const Handle<Node>& selectedItem) {
    if (!selectedItem) return;
    GetNode().SetParent(selectedItem, false);
    GetNode().SetLocalPosition(kZero);
    GetComponent<UISprite>()->size = selectedItem->GetComponent<UIRect>()->size + additionalSize;
}

}  // namespace quib
