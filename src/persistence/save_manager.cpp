#include "persistence/save_manager.h"

#include "controls/control_settings.h"
#include "multiplayer/multiplayer_room_entry.h"
#include "persistence/saved_fields.h"
#include "platform/json.h"
#include "platform/maths.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "shell/settings.h"

namespace quib {
namespace {

Json JsonOf(const MultiplayerRoomEntry& entry) {
    const backend::Friend& who = entry.backendFriendInfo;
    return {{"backendFriendInfo", {{"playerId", who.playerId}, {"username", who.username}}},
            {"status", entry.status},
            {"lastStatus", entry.lastStatus},
            {"currentRoomId", entry.currentRoomId},
            {"currentRoomName", entry.currentRoomName}};
}

MultiplayerRoomEntry RoomEntryOf(const Json& object) {
    const Json& who = object.at("backendFriendInfo");
    return {.backendFriendInfo = {who.at("playerId"), who.at("username")},
            .status = object.at("status"),
            .lastStatus = object.at("lastStatus"),
            .currentRoomId = object.at("currentRoomId"),
            .currentRoomName = object.at("currentRoomName")};
}

}  // namespace

void SaveManager::SaveSettings(const Settings& settings) {
    keys::kSettings.Save(settings.GetString());
}

Settings SaveManager::LoadSettings() {
    return Settings::MakeSettings(keys::kSettings.Load());
}

void SaveManager::SaveControlSettings(const ControlSettings& settings) {
    keys::kControlSettings.Save(settings.GetString());
}

ControlSettings SaveManager::LoadControlSettings() {
    return ControlSettings::MakeSettings(keys::kControlSettings.Load());
}

void SaveManager::SaveVolume(const GlobalKey& key, float amount) {
    key.Save(fmt::to_string(Clamp01(amount)));
}

void SaveManager::NeedsResetOfSettings() {
    needsResetOfSettings = Preferences::GetInt(keys::kSettingsReset.name) <= 0;
    if (needsResetOfSettings) keys::kSettingsReset.Save(1);
}

int SaveManager::LoadGraphicsOption(const GlobalKey& key, int min, int max) {
    if (needsResetOfSettings) return ParseInt(key.fallback).value();
    return RoundToInt(key.LoadNumber(static_cast<float>(min), static_cast<float>(max)));
}

void SaveManager::SaveMultiplayerRoomEntries(const std::vector<MultiplayerRoomEntry>& entries) {
    Json list = Json::array();
    for (const MultiplayerRoomEntry& entry : entries) list.push_back(JsonOf(entry));
    keys::kRoomEntries.Save(JsonText({{"roomEntries", list}}, true));
}

std::vector<MultiplayerRoomEntry> SaveManager::LoadMultiplayerRoomEntries() {
    const std::string text = keys::kRoomEntries.Load();
    const auto entries = ReadJsonRecord(text, [](const Json& object) {
        std::vector<MultiplayerRoomEntry> list;
        for (const Json& entry : object.at("roomEntries")) list.push_back(RoomEntryOf(entry));
        return list;
    });
    if (!entries && !text.empty()) ReportDamagedSave(keys::kRoomEntries.name, text);
    return entries.value_or(std::vector<MultiplayerRoomEntry>());
}

void SaveManager::SetTransactionIndices() {
    if (!Preferences::HasKey(keys::kTransactionIndex.name)) SetTransactionIndex("0");
}

std::optional<int> SaveManager::LoadTransactionIndex() {
    const GlobalKey& key = keys::kTransactionIndex;
    return ParseSaved(key.name, key.Load(), ',', std::optional<int>(),
                      [](const SavedFields& fields) { return fields.Int(0); });
}

void SaveManager::IncrementTransactionIndex() {
    constexpr int kLastToStepFrom = std::numeric_limits<int>::max() - 1;
    keys::kTransactionIndex.Save(std::min(LoadTransactionIndex().value_or(1), kLastToStepFrom) + 1);
}

bool SaveManager::LoadFlag(const GlobalKey& key) {
    const bool isSet = key.Load() == "1";
    key.Mirror(isSet ? "1" : "0");
    return isSet;
}

bool SaveManager::LoadShouldGetAMultiplierBonus() {
    if (Preferences::HasKey(keys::kMultiplierBonus.name)) return false;
    SaveMultiplierBonus();
    return true;
}

bool SaveManager::GetPollVotingState(int pollNumber) {
    const std::optional<int> lastPoll = ParseInt(keys::kPollVotingState.Find().value_or(""));
    return lastPoll && *lastPoll >= pollNumber;
}

void SaveManager::LoadPollVotingState() {
    if (const auto lastPoll = keys::kPollVotingState.Find())
        keys::kPollVotingState.Mirror(*lastPoll);
}

}  // namespace quib
