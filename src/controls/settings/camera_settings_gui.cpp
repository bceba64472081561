/*
 * Keeps an on or off state for each gameplay camera, shows it in the colours of its button and
 * saves all states as one text. A state belongs to a camera by its position alone, so reordering
 * the buttons gives the saved states to other cameras. Awake restores them, and each press changes
 * one and saves the whole row.
 */
#include "controls/settings/camera_settings_gui.h"

#include "persistence/save_manager.h"
#include "platform/text.h"
#include "platform/ui/widgets/button.h"

namespace quib {

void CameraSettingsElement::OnPress(bool isDown) {
    if (isDown) CameraSettingsGUI::Instance()->ToggleButtons(*this);
}

bool CameraSettingsGUI::IsCameraActive(int index) {
    const auto settings = Instance();
    return !settings || index >= std::ssize(settings->buttons) ||
           settings->buttons[index]->isCameraActive;
}

void CameraSettingsGUI::Awake() {
    const std::string saved = SaveManager::LoadActiveCameras();
    const std::vector<std::string> states = Split(saved, ',');
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A state that is absent or unreadable counts as on: "False,True" with three buttons gives
        // off, on, on.
        Set(*buttons[i], i >= states.size() || ParseBool(states[i]).value_or(true));
    }
    // Counted after all states are set, since a saved row may have every camera off. There must be
    // at least one button, as at(0) throws for none.
    if (GetActiveCameraCount() == 0) Set(*buttons.at(0), true);
    if (saved.empty()) SaveManager::SaveActiveCameras(GetActiveCameraString());
}

void CameraSettingsGUI::ToggleButtons(CameraSettingsElement& toggle) {
    // If just one camera is on, the pressed one ends up on either way: it is the last one and must
    // stay, or it was off and is switched on.
    Set(toggle, !toggle.isCameraActive || GetActiveCameraCount() == 1);
    SaveManager::SaveActiveCameras(GetActiveCameraString());
}

std::string CameraSettingsGUI::GetActiveCameraString() const {
    std::vector<std::string> states;
    states.reserve(buttons.size());
    for (const auto& button : buttons) states.push_back(BoolText(button->isCameraActive));
    return Join(states, ",");
}

int CameraSettingsGUI::GetActiveCameraCount() const {
    return std::ranges::count_if(buttons,
                                 [](const auto& button) { return button->isCameraActive; });
}

void CameraSettingsGUI::Set(CameraSettingsElement& toggle, bool isActive) const {
    toggle.isCameraActive = isActive;
    toggle.GetComponent<UIButton>()->SetDefaultColor(isActive ? activeColorButton
                                                              : inactiveColorButton);
    for (const auto& label : toggle.labels)
        label->color = isActive ? activeColorLabel : inactiveColorLabel;
}

}  // namespace quib
