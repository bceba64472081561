/// The player's three volumes, each 0..1, and their sliders. A sound plays at its own volume times
/// that of its group.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UISlider;

class SoundSettingsGUI : public Singleton<SoundSettingsGUI> {
public:
    Handle<UISlider> truckSlider;
    Handle<UISlider> environmentSlider;
    Handle<UISlider> menuSlider;

    float truckVolume = 1;        ///< Engine, tyres and body.
    float environmentVolume = 1;  ///< The world, and the signals of play.
    float menuVolume = 1;         ///< Music, clicks and whooshes.

    /// Each takes its slider's value, applies it and saves it.
    void TruckSlider();
    void EnvironmentSlider();
    void MenuSlider();

    void Awake() override;
};

}  // namespace quib
