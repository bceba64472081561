/*
 * Turns the player's choices into one text and back. A setter changes its field and hands the
 * whole record to SaveManager at once, while MakeSettings goes through ParseSaved, which is given
 * the defaults and Read.
 */
#include "controls/control_settings.h"

#include <fmt/core.h>

#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"

namespace quib {
namespace {

constexpr int kFieldCount = 5;
constexpr int kOlderFieldCount = 10;

ControlSettings Read(const SavedFields& fields) {
    ControlSettings settings{fields.Index(0, 3), fields.Index(1, 2), fields.Index(2, 2),
                             fields.Index(3, 2)};
    if (fields.Count() == kFieldCount) {
        settings.shiftingIndex = fields.Index(4, 2);
    } else if (fields.Count() == kOlderFieldCount) {
        // The first four fields stand at the same places in both forms; shifting keeps its default
        // of 0 and the six others are dropped.
        SaveManager::SaveControlSettings(settings);
    } else {
        throw DamagedSave();
    }
    return settings;
}

}  // namespace

std::string ControlSettings::GetString() const {
    return fmt::format("{}|{}|{}|{}|{}", steeringIndex, throttleIndex, reverseIndex, ebrakeIndex,
                       shiftingIndex);
}

void ControlSettings::Set(int& field, int index) {
    field = index;
    SaveManager::SaveControlSettings(*this);
}

ControlSettings ControlSettings::MakeSettings(const std::string& saveString) {
    return ParseSaved(keys::kControlSettings.name, saveString, '|', ControlSettings(), Read);
}

}  // namespace quib
