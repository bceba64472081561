/*
 * Turns the settings into one line of text and back, and saves the whole record after each change.
 * The order of the fields in GetString is that of the indices in MakeSettings, so the two must
 * change together.
 */
#include "shell/settings.h"

#include "persistence/save_keys.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/text.h"

namespace quib {

std::string Settings::GetString() const {
    return fmt::format("{},{},{},{}", FloatText(sfxVolume), FloatText(musicVolume), gfxQualityIndex,
                       static_cast<int>(systemOfUnits));
}

Settings Settings::MakeSettings(const std::string& saveString) {
    return ParseSaved(keys::kSettings.name, saveString, ',', Settings(), [](const auto& fields) {
        // The braces fill the members in the order of their declaration, so moving one in the
        // struct changes what is read into it.
        return Settings{fields.Float(0), fields.Float(1), fields.Int(2),
                        static_cast<UnitsOfMeasure::SystemOfUnits>(fields.Index(3, 2))};
    });
}

void Settings::SetSfx(float volume) {
    // Stored before the save, because what is saved is this object as it stands.
    sfxVolume = volume;
    SaveManager::SaveSettings(*this);
}

void Settings::SetMusic(float volume) {
    musicVolume = volume;
    SaveManager::SaveSettings(*this);
}

void Settings::SetGfx(int index) {
    gfxQualityIndex = index;
    SaveManager::SaveSettings(*this);
}

void Settings::SetUnits(int system) {
    // The number is cast as it is, so the caller must pass a value of the enumeration.
    systemOfUnits = static_cast<UnitsOfMeasure::SystemOfUnits>(system);
    SaveManager::SaveSettings(*this);
}

}  // namespace quib
