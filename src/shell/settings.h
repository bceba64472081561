/// The general settings, saved as "sfxVolume,musicVolume,gfxQualityIndex,systemOfUnits". The game
/// acts only on the system of units.
#pragma once

#include <string>

#include "shell/units_of_measure.h"

namespace quib {

struct Settings {
    float sfxVolume = 1;
    float musicVolume = 1;
    int gfxQualityIndex = 0;
    UnitsOfMeasure::SystemOfUnits systemOfUnits = UnitsOfMeasure::SystemOfUnits::Imperial;

    std::string GetString() const;
    /// An empty or damaged text gives the defaults.
    static Settings MakeSettings(const std::string& saveString);

    /// Each saves the whole record.
    void SetSfx(float volume);
    void SetMusic(float volume);
    void SetGfx(int index);
    void SetUnits(int system);
};

}  // namespace quib
