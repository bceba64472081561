/*
 * Ties each stored value to its entry in the mirror records. Saving writes the store first and
 * then the mirror, while Find reads the store alone. The three kinds of key differ in how they
 * treat an absent value when loading.
 */
#include "persistence/save_keys.h"

#include "online/save_game_state_manager.h"
#include "persistence/saved_fields.h"
#include "platform/text.h"

namespace quib {

void GlobalKey::Save(const std::string& text) const {
    GameSaves::SaveText(name, text, type);
    Mirror(text);
}

std::optional<std::string> GlobalKey::Find() const {
    return GameSaves::LoadText(name, type);
}

std::string GlobalKey::Load() const {
    // The default is mirrored but not stored, so an absent "CurrentLevel" puts "Level1" in the
    // record and leaves the store as it was.
    std::string text = Find().value_or(fallback);
    Mirror(text);
    return text;
}

float GlobalKey::LoadNumber(float min, float max) const {
    // The default is parsed even when the saved number is good, and value() throws if it is no
    // number, so the key needs a numeric default.
    return ParseSaved(name, Load(), ',', ParseFloat(fallback).value(),
                      [&](const SavedFields& fields) { return fields.Float(0, min, max); });
}

void GlobalKey::Mirror(const std::string& text) const {
    // Keys that stay on this device have no mirror.
    if (mirror) SaveGameStateManager::mainSaves.*mirror = {name, text};
}

void KeyFamily::Save(const std::string& owner, const std::string& text) const {
    GameSaves::SaveText(NameFor(owner), text, type);
    Mirror(owner, text);
}

std::optional<std::string> KeyFamily::Find(const std::string& owner) const {
    return GameSaves::LoadText(NameFor(owner), type);
}

std::string KeyFamily::Mirror(const std::string& owner, std::string text) const {
    return (SaveGameStateManager::mainSaves.*mirror)[NameFor(owner)] = std::move(text);
}

void TruckKey::Save(const std::string& truckName, const std::string& text) const {
    GameSaves::SaveText(NameFor(truckName), text, type);
    if (kept) GameSaves::KeepCopy(NameFor(truckName), text);
    SaveGameStateManager::GetTruckConfigurationSave(truckName).*mirror = {NameFor(truckName), text};
}

std::string TruckKey::Find(const std::string& truckName) const {
    return GameSaves::LoadText(NameFor(truckName), type).value_or("");
}

std::string TruckKey::Load(const std::string& truckName) const {
    std::string text = Find(truckName);
    // An empty result may mean damage, so it must not replace the text that the mirror holds.
    if (!text.empty()) {
        auto& record = SaveGameStateManager::GetTruckConfigurationSave(truckName);
        record.*mirror = {NameFor(truckName), text};
    }
    return text;
}

}  // namespace quib
