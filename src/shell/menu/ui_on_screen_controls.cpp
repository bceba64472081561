/*
 * Passes menu presses on to sliding panels, either to one fixed panel or to a group. In a group, a
 * button's place in its list is the index of its panel.
 */
#include "shell/menu/ui_on_screen_controls.h"

#include "platform/ui/pointer.h"
#include "shell/menu/main_menu_items.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {

void UIOnScreenControls::Show() {
    onScreenControls->Show();
}

void UIOnScreenControls::HideAll() {
    onScreenControls->Hide();
}

void UIOnScreenControls::StartHideAll() {
    const std::string& defaultName = MainMenuItems::Instance()->defaultItem->GetNode().name;
    if (onScreenControls->GetNode().name != defaultName) onScreenControls->Deactivate();
}

void UIGroupOnScreenControls::Show() {
    const auto pressed = std::ranges::find(menuItems, UIPointer::PressedNode());
    // A pressed node that is not in the list gives -1, which matches no panel, so all of them
    // hide.
    Show(pressed == menuItems.end() ? kNone : static_cast<int>(pressed - menuItems.begin()));
}

void UIGroupOnScreenControls::Show(int index) {
    for (int i = 0; i < std::ssize(onScreenControls); ++i) {
        // A panel already in the wanted state ignores the call, so a repeated press does not
        // restart its slide.
        i == index ? onScreenControls[i]->Show() : onScreenControls[i]->Hide();
    }
}

}  // namespace quib
