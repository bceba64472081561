/*
 * A press on a tab goes to the one settings screen, which walks the shared list of tabs and
 * switches each on or off. The first selection is made a frame after the start, from each tab's
 * own flag.
 */
#include "shell/menu/settings_gui.h"

#include "platform/ui.h"

namespace quib {

void SettingsButton::OnPress(bool isDown) {
    if (isDown) SettingsGUI::Instance()->ToggleButtons(*this);
}

Routine SettingsGUI::ShowStartingTabIE() {
    // Every block gets a frame in which to start.
    co_await NextFrame();
    for (const auto& tab : SettingsButton::buttons) SetActive(*tab, tab->isStartingActive);
}

void SettingsGUI::ToggleButtons(const SettingsButton& currentButton) const {
    // Identity decides, not the tab's present state, so pressing the tab that is already open
    // leaves it open.
    for (const auto& tab : SettingsButton::buttons) SetActive(*tab, tab.Get() == &currentButton);
}

void SettingsGUI::SetActive(SettingsButton& tab, bool isActive) const {
    tab.controls->SetActive(isActive);
    tab.sprite->color = isActive ? activeColorButton : inactiveColorButton;
    tab.button->SetDefaultColor(tab.sprite->color);
    tab.bg->color = isActive ? activeColorBg : inactiveColorBg;
}

}  // namespace quib
