/*
 * Keeps three volumes in step with their sliders and the save. Each slider has a handler that
 * copies its value to the field and saves it. Waking runs the same handlers on the saved values,
 * so loading and dragging take one path.
 */
#include "shell/sound/sound_settings_gui.h"

#include "persistence/save_manager.h"
#include "platform/ui/widgets/slider.h"
#include "shell/sound/menu_sounds.h"

namespace quib {

void SoundSettingsGUI::Awake() {
    const auto bind = [this](UISlider& slider, float saved, void (SoundSettingsGUI::*handler)()) {
        // Set silently and then handled by hand, so the handler runs once even if the slider
        // already stood at the saved value.
        slider.SetValueSilently(saved);
        slider.onChange.Subscribe(this, handler);
        (this->*handler)();
    };
    bind(*truckSlider, SaveManager::LoadVolumeTruck(), &SoundSettingsGUI::TruckSlider);
    bind(*environmentSlider, SaveManager::LoadVolumeEnvironment(),
         &SoundSettingsGUI::EnvironmentSlider);
    bind(*menuSlider, SaveManager::LoadVolumeMenu(), &SoundSettingsGUI::MenuSlider);
}

void SoundSettingsGUI::TruckSlider() {
    truckVolume = truckSlider->Value();
    SaveManager::SaveVolumeTruck(truckVolume);
}

void SoundSettingsGUI::EnvironmentSlider() {
    environmentVolume = environmentSlider->Value();
    SaveManager::SaveVolumeEnvironment(environmentVolume);
}

void SoundSettingsGUI::MenuSlider() {
    menuVolume = menuSlider->Value();
    SaveManager::SaveVolumeMenu(menuVolume);
    // If there are no menu sounds yet, the value stays in the field.
    if (const auto sounds = MenuSounds::Instance()) sounds->ChangeVolume(menuVolume);
}

}  // namespace quib
