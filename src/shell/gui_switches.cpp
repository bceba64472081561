/*
 * Shows and hides parts of the screen, either whole nodes or single widgets. The picture toggle
 * keeps a list of what it disabled, so the next press brings back that same set.
 */
#include "shell/gui_switches.h"

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace quib {

void DriveAndMenuButton::DelayOn(Handle<Node> object, float seconds) {
    After(seconds, [object = std::move(object)] { object->SetActive(true); });
}

void TurnOffGameplayGUI::Start() {
    panel = Scenes::FindNode("Objectives");
}

void TurnOffGameplayGUI::TurnOFf() {
    gui->SetActive(false);
    if (panel) panel->SetActive(false);
}

void TurnOffMenuGUI::Update() {
    // While a text field is selected the key is ignored, so typing a "z" does not blank the menu.
    if (!Input::WasKeyPressed("z") || UIInput::Selected()) return;
    isGuiOn = !isGuiOn;
    if (!isGuiOn) {
        hidden.clear();
        for (const Handle<UIWidget>& widget : GetNode().GetComponentsInChildren<UIWidget>()) {
            if (widget->IsEnabled() && !widget.As<UITexture>()) hidden.push_back(widget);
        }
    }
    for (const Handle<Component>& widget : hidden) {
        // A handle may have become empty since the widgets were hidden.
        if (widget) widget->SetEnabled(isGuiOn);
    }
}

}  // namespace quib
