/*
 * Runs the garage's tabs. Opening one marks it open, has the bar close the others by node name,
 * then moves the highlight and shows the tab's panel. The bar gives each tab a pointer back to
 * itself on waking, and tabs need it to open. Camera views are changed only by the bar's own
 * calls, not by a press handled here.
 */
#include "shell/menu/main_menu_items.h"

#include "controls/menu_cameras/menu_camera_element.h"
#include "garage/cart/purchase_manager.h"
#include "garage/paint/color_main_menu_parts.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/menu/selected_menu_item.h"
#include "shell/menu/ui_on_screen_controls.h"

namespace quib {
namespace {

// A tab without a camera element leaves the view as it is.
void LookAt(const MainMenuItem& tab) {
    if (const auto view = tab.GetComponent<MenuCameraElement>()) view->ChangeCamera();
}

}  // namespace

void MainMenuItem::Awake() {
    tweens = GetNode().GetComponentsInChildren<UITween>();
}

void MainMenuItem::Open() {
    // The order matters, because the last call can open the cart. It is reached only for a closed
    // tab that the cart may block.
    if (isOpen || (canBeBlockedByFullCart && PurchaseManager::OpenCartIfUnpaid())) return;
    PlayTweens(true);
    // Goes by the node being pressed, which must bear this tab's name, or this tab would be closed
    // with the rest.
    items->Close();
    ShowContent();
}

void MainMenuItem::Open(const std::string& name) {
    if (isOpen) return;
    PlayTweens(true);
    items->Close(name);
    ShowContent();
}

void MainMenuItem::Close() {
    PlayTweens(false);
}

void MainMenuItem::PlayTweens(bool open) {
    isOpen = open;
    for (const Handle<UITween>& tween : tweens) {
        // The same tweens run both ways, so the duration is set before each play: by default 0.4 s
        // to open and 0.1 s to close.
        tween->duration = open ? openDuration : closeDuration;
        tween->Play(open);
    }
}

void MainMenuItem::ShowContent() {
    // A missing highlight is an error only for a tab that counts on one.
    if (const auto highlight = SelectedMenuItem::instance) {
        highlight->SetPosition(GetNode());
    } else if (defaultSelectedItem) {
        Log::Error("instance is null");
    }
    if (const auto group = GetComponent<UIGroupOnScreenControls>()) group->Show(0);
    if (const auto controls = GetComponent<UIOnScreenControls>()) controls->Show();
}

void MainMenuItems::Awake() {
    for (const Handle<MainMenuItem>& item : items) item->items = this;
}

void MainMenuItems::Close() {
    if (const Handle<Node> pressed = UIPointer::PressedNode()) Close(pressed->name);
}

void MainMenuItems::Close(const std::string& name) {
    for (const Handle<MainMenuItem>& item : items) {
        if (item->GetNode().name == name) continue;
        item->Close();
        if (const auto group = item->GetComponent<UIGroupOnScreenControls>()) group->HideAll();
        if (const auto controls = item->GetComponent<UIOnScreenControls>()) controls->HideAll();
    }
}

void MainMenuItems::TurnOnDefualtItem() {
    if (const auto group = UIGroupOnScreenControls::Instance()) group->HideAll();
    defaultItem->Open(defaultItem->GetNode().name);
    LookAt(*defaultItem);
}

void MainMenuItems::OpenAndLookAt(const std::string& name) {
    for (const Handle<MainMenuItem>& item : items) {
        if (item->GetNode().name != name) continue;
        item->Open(name);
        // Runs even if the tab was already open and Open returned at once, so the camera still
        // turns to it.
        LookAt(*item);
    }
}

void MainMenuItems::StartClose() {
    for (const Handle<MainMenuItem>& item : items) {
        // An open tab takes no press, so it would be stuck without its panel.
        if (item->isOpen) continue;
        if (const auto controls = item->GetComponent<UIOnScreenControls>())
            controls->StartHideAll();
    }
}

void MainMenuItems::ColorChanged(Color newColor) {
    // Stores the new colour and compares it with the previous one in a single step. Repeating a
    // colour does no work; the first one is compared with `kClear`.
    if (std::exchange(oldColor, newColor) == newColor) return;
    for (const Handle<MainMenuItem>& item : items) {
        if (const auto parts = item->GetComponent<ColorMainMenuParts>()) parts->Tint(newColor);
    }
}

}  // namespace quib
