/*
 * Saves and loads settings, room entries, flags and the counter of changes to the saved game, each
 * through its key in the catalogue. The counter gets the most care: it has a kept copy, comes back
 * from it when damaged, and decides whether the game counts as changed. Graphics options depend on
 * a reset flag held in memory, which has to be set before they are loaded.
 */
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

// The names must match those written by JsonOf. Unlike ReadMember, at() throws when a member is
// missing, so an entry is never half filled.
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
    // Clamped before saving, so 1.5 is stored as 1.
    key.Save(fmt::to_string(Clamp01(amount)));
}

void SaveManager::NeedsResetOfSettings() {
    // Call this once, before the graphics options are loaded. It saves 1 straight away, so a
    // second call in the same run would find that and turn the flag off again.
    needsResetOfSettings = Preferences::GetInt(keys::kSettingsReset.name) <= 0;
    if (needsResetOfSettings) keys::kSettingsReset.Save(1);
}

int SaveManager::LoadGraphicsOption(const GlobalKey& key, int min, int max) {
    // During the reset the saved option is not even read. The default must be a whole number, or
    // value() throws.
    if (needsResetOfSettings) return ParseInt(key.fallback).value();
    // The bounds reject what the menus cannot show: with 0 to 2 allowed, a stored 7 counts as
    // damaged and the default is used.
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
    // An empty text only means that no entries were saved, so it is not reported.
    if (!entries && !text.empty()) ReportDamagedSave(keys::kRoomEntries.name, text);
    return entries.value_or(std::vector<MultiplayerRoomEntry>());
}

void SaveManager::SetTransactionIndices() {
    const char* key = keys::kTransactionIndex.name;
    // Asked before loading, because loading may itself put the key back from the kept copy.
    const bool isThere = Preferences::HasKey(key);
    // Read in any case: a counter that is missing where a copy is kept comes back from that, and
    // one of a game saved before the copies were kept gets one.
    if (!LoadTransactionIndex() && !isThere && !IsDamagedSave(key)) SetTransactionIndex("0");
}

void SaveManager::SetTransactionIndex(const std::string& index) {
    keys::kTransactionIndex.Save(index);
    // The copy follows every change, so a counter that comes back from it is not an old one.
    GameSaves::KeepCopy(keys::kTransactionIndex.name, index);
}

std::optional<int> SaveManager::LoadTransactionIndex() {
    const GlobalKey& key = keys::kTransactionIndex;
    const auto read = [&](const std::string& name, const std::string& text) {
        return ParseSaved(name, text, ',', std::optional<int>(),
                          [](const SavedFields& fields) { return fields.Int(0); });
    };
    const std::optional<std::string> saved = key.Find();
    if (const std::optional<int> counter = read(key.name, saved.value_or(""))) {
        GameSaves::KeepCopy(key.name, *saved);  // Also for a game saved before copies were kept.
        return counter;
    }
    // Absent without damage means that there was no counter, and nothing is to be brought back.
    if (!IsDamagedSave(key.name)) return std::nullopt;
    const std::string kept = GameSaves::FindKeptCopy(key.name).value_or("");
    // Read under the copy's own key, so that trouble with the copy is not put down to the counter.
    // The ending must match the suffix that GameSaves uses.
    const std::optional<int> counter = read(std::string(key.name) + "Kept", kept);
    if (counter) {
        // Saving also clears the damage mark. When the copy is unusable too, the mark stays, and
        // HasChangedHands relies on it.
        key.Save(kept);
        TellOfDamagedSave(key.name,
                          "The count of the changes to your saved game was damaged. It "
                          "has come back from the copy kept beside it.");
    }
    return counter;
}

void SaveManager::IncrementTransactionIndex() {
    constexpr int kLastToStepFrom = std::numeric_limits<int>::max() - 1;
    // The cap keeps the addition from overflowing: from 2147483647 it steps back to 2147483646 and
    // adds 1, so the counter stays at its maximum. With no usable counter the result is 2.
    const int counter = std::min(LoadTransactionIndex().value_or(1), kLastToStepFrom) + 1;
    SetTransactionIndex(std::to_string(counter));
}

bool SaveManager::HasChangedHands() {
    const std::optional<int> counter = LoadTransactionIndex();
    // A counter that is lost for good counts as a change, since the game was in use; a new game at
    // 0, or one without a counter, does not.
    return counter ? *counter > 0 : IsDamagedSave(keys::kTransactionIndex.name);
}

bool SaveManager::LoadFlag(const GlobalKey& key) {
    const bool isSet = key.Load() == "1";
    // Load has mirrored the text as it was saved. This replaces it with "1" or "0", so a stray "2"
    // goes into the record as "0".
    key.Mirror(isSet ? "1" : "0");
    return isSet;
}

bool SaveManager::LoadShouldGetAMultiplierBonus() {
    // The presence of the key decides, whatever number it holds.
    if (Preferences::HasKey(keys::kMultiplierBonus.name)) return false;
    SaveMultiplierBonus();
    return true;
}

bool SaveManager::GetPollVotingState(int pollNumber) {
    const std::optional<int> lastPoll = ParseInt(keys::kPollVotingState.Find().value_or(""));
    // One number stands for all polls up to it: a stored 3 gives true for polls 2 and 3 and false
    // for 4.
    return lastPoll && *lastPoll >= pollNumber;
}

void SaveManager::LoadPollVotingState() {
    // Find is used because Load would mirror the empty default, and the record would then hold an
    // entry for a poll state that was never saved.
    if (const auto lastPoll = keys::kPollVotingState.Find())
        keys::kPollVotingState.Mirror(*lastPoll);
}

}  // namespace quib
