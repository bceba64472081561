/*
 * Swaps the settings menus for the driving screen and its drag grips, and back again.
 */
#include "controls/settings/controls_hud_gui.h"

#include "controls/analog/on_screen_controls.h"
#include "platform/ui/widgets/scroll_view.h"

namespace quib {

void ControlsHudGUI::Awake() {
    // Gathered once, before SetDraggable first switches the grips off; the list is what finds them
    // again later.
    dragObjects = gameplayUI->GetComponentsInChildren<UIDragObject>(Search::All);
    SetDraggable(false);
}

void ControlsHudGUI::SetEditing(bool isEditing) {
    for (const Handle<Node>& menu : menus) menu->SetActive(!isEditing);
    // Runs on leaving the editor as well as on entering it.
    if (const auto touchControls = OnScreenControlsToggle::Instance()) touchControls->TurnOn();
    gameplayUI->SetActive(isEditing);
    editor->SetActive(isEditing);
    SetDraggable(isEditing);
}

void ControlsHudGUI::SetDraggable(bool isDraggable) {
    for (const Handle<UIDragObject>& drag : dragObjects) drag->GetNode().SetActive(isDraggable);
}

}  // namespace quib
