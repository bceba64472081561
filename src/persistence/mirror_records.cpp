/*
 * Carries the saved game between the preference store, the mirror records and their JSON form. The
 * main members are walked by a visitor and the truck members by a table, and both pair a JSON name
 * with the key that knows the stored form and the mirror field. A record from the cloud is either
 * written back whole or used to mend only what is damaged here. Mending relies on damage marks
 * that earlier loads have set, so a value must have been read before it can be restored.
 */
#include "persistence/mirror_records.h"

#include "garage/cart/upgrade_unlocks.h"
#include "garage/screens/truck_selection_gui.h"
#include "persistence/save_keys.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/json.h"
#include "platform/text.h"
#include "world/levels/level_manager.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

/// Calls `visit` with the JSON name and the key of each member, in the order of the JSON form.
void VisitMainMembers(auto visit) {
    // The keys are of two types, GlobalKey and KeyFamily, whose mirrors are a single value and a
    // dictionary. A visitor with a generic parameter can take both, where an array could not. The
    // names are those read back by FromJson, so a renamed one would no longer be found in records
    // already written.
    visit("truckLocation", keys::kLastLocation);
    visit("pollVotingState", keys::kPollVotingState);
    visit("tutorialStates", keys::kTutorialStates);
    visit("socialIAP", keys::kSocialIAP);
    visit("currentLevel", keys::kCurrentLevel);
    visit("levelUnlocks", keys::kLevelUnlocks);
    visit("objectiveStates", keys::kObjectiveStates);
    visit("timedRaceBestTimes", keys::kBestTime);
    visit("isFirstPlay", keys::kFirstPlay);
    visit("truckUnlocks", keys::kTruckUnlock);
    visit("currentTruck", keys::kCurrentTruck);
    visit("statistics", keys::kStatistics);
    visit("shouldGetMoneyBonus", keys::kMoneyBonus);
}

// These keys are all of one type, so a plain table will do. A member that has no row here is
// neither read from the store, written back, restored, checked for damage nor put in the JSON.
constexpr std::pair<const char*, TruckKey> kTruckMembers[] = {
    {"colors", keys::kColors},
    {"winch", keys::kWinch},
    {"parts", keys::kParts},
    {"wheels", keys::kWheels},
    {"powertrain", keys::kPowertrain},
    {"suspension", keys::kSuspension},
    {"suspensionTuning", keys::kTuning},
    {"upgradeUnlocks", keys::kUpgradeUnlocks},
};

Json JsonOf(const GameSaveValue& entry) {
    // An unfilled key or value becomes null, which ReadMember skips, so it is still unfilled after
    // a round trip and distinct from an empty text.
    const auto textOrNull = [](const auto& text) { return text ? Json(*text) : Json(); };
    return {{"key", textOrNull(entry.key)}, {"value", textOrNull(entry.value)}};
}

Json JsonOf(const GameSaves::Dictionary& entries) {
    return entries;
}

void Read(const Json& value, std::optional<std::string>& text) {
    text = value.get<std::string>();
}

void Read(const Json& value, GameSaves::Dictionary& entries) {
    value.get_to(entries);
}

// ReadMember and this overload call each other. It must be declared before that template, because
// the lookup made when the template is instantiated does not search the unnamed namespace.
void Read(const Json& value, GameSaveValue& entry);

/// A member that is missing or null leaves its field as it is.
void ReadMember(const Json& object, const char* name, auto& field) {
    if (const Json member = object.value(name, Json()); !member.is_null()) Read(member, field);
}

void Read(const Json& value, GameSaveValue& entry) {
    ReadMember(value, "key", entry.key);
    ReadMember(value, "value", entry.value);
}

// The overloads of WriteBack, like those of Restore and JsonOf, let one visitor body serve single
// values and dictionaries alike.
void WriteBack(const GameSaveValue& entry, GameSaves::SaveType type) {
    GameSaves::SaveValue(entry, type);
}

void WriteBack(const GameSaves::Dictionary& entries, GameSaves::SaveType type) {
    GameSaves::SaveDictionary(entries, type);
}

/// How the player knows what is saved under the key.
std::string RecordName(const std::string& key) {
    if (key == keys::kLevelUnlocks.name) return "The record of the worlds that you have opened";
    const auto catalogue = TruckAndLevelManager::Instance();
    for (const std::string& truck : catalogue ? catalogue->truckList : std::vector<std::string>()) {
        // The key for owning a truck has an empty suffix, so it is the bare name of the truck.
        if (key == truck) return fmt::format("The record that you own the {}", truck);
        if (key == keys::kUpgradeUnlocks.NameFor(truck)) {
            return fmt::format("The record of the parts bought for the {}", truck);
        }
        for (const auto& [name, member] : kTruckMembers) {
            // Only members with a `kept` wording are named. If the list holds "ZEre", the key
            // "ZEreCurrentParts" gives "The fitted parts of the ZEre", while "ZEreWinch" falls
            // through to the general wording, as does every truck key when there is no catalogue.
            if (member.kept && key == member.NameFor(truck)) {
                return fmt::format("The {} of the {}", member.kept, truck);
            }
        }
    }
    return "A part of your saved game";
}

void TellOfComingBack(const std::string& key) {
    TellOfRestoredSave(key, RecordName(key) +
                                " has come back from the copy of your game on the "
                                "server.");
}

void Restore(const std::string& key, const std::string& text, GameSaves::SaveType type) {
    GameSaves::SaveText(key, text, type);
    // A successful save has cleared the mark. If the text was not the number that the type calls
    // for, the mark is still there and the player is told nothing.
    if (!IsDamagedSave(key)) TellOfComingBack(key);
}

void Restore(const GameSaveValue& entry, GameSaves::SaveType type) {
    if (entry.key && entry.value && IsDamagedSave(*entry.key))
        Restore(*entry.key, *entry.value, type);
}

/// "False" stands for a sponsor's reward not taken, which no stored value says.
void Restore(const GameSaves::Dictionary& entries, GameSaves::SaveType type) {
    for (const auto& [key, text] : entries) {
        // Writing "False" would create the key, and the reward would then count as taken.
        if (IsDamagedSave(key) && text != BoolText(false)) Restore(key, text, type);
    }
}

/// A record that was saved over while it was damaged holds what was bought since; the copy found
/// elsewhere holds what was bought before.
void MergeLost(const GameSaveValue& entry, GameSaves::SaveType type,
               std::string (*merge)(const std::string&, const std::string&)) {
    // The set-aside text marks a record as incomplete, and that mark is in the store, so it
    // outlasts a restart. Without it the local record is left alone, since merging is meant only
    // for one that was saved over while damaged.
    if (!entry.key || !entry.value || !GameSaves::LacksWhatWasLost(*entry.key)) return;
    const std::string local = GameSaves::LoadText(*entry.key, type).value_or("");
    GameSaves::SaveText(*entry.key, merge(local, *entry.value), type);
    // The mark is dropped only after the merged text has been saved; the other way round, an
    // interruption between the two would leave the loss unnoticed.
    GameSaves::EndLackOfWhatWasLost(*entry.key);
    TellOfComingBack(*entry.key);
}

}  // namespace

void MainSaves::SetConfigurationFromLocal() {
    // The results are discarded: these calls are made for their effect on the mirror, as loading
    // through a key refreshes its entry.
    SaveManager::LoadAllTruckLocations();
    SaveManager::LoadPollVotingState();
    SaveManager::LoadTutorialStates();
    SaveManager::LoadAllSocialIAP();
    SaveManager::LoadCurrentLevel();
    SaveManager::LoadLevelUnlocks();
    SaveManager::LoadAllObjectiveStates();
    SaveManager::LoadAllTimedRaceBestTimes();
    SaveManager::IsFirstPlay();
    SaveManager::GetCurrentTruck();
    SaveManager::LoadAllTruckUnlocks();
    SaveManager::MirrorAllStatistics();
    SaveManager::ShouldGetMoneyBonus();
}

void MainSaves::SetPreferencesFromCloudData() const {
    // A sponsor's reward counts as taken when its key exists, whatever the key holds.
    MainSaves record = *this;
    // This works on a copy because the record itself is const. Leaving an entry out does not
    // delete its key, so a reward already taken on this device stays taken.
    std::erase_if(record.socialIAP,
                  [](const auto& flag) { return flag.second == BoolText(false); });
    // These writes go straight to GameSaves and not through the keys' own Save, so they do not
    // touch the mirror entries.
    VisitMainMembers(
        [&](const char*, const auto& key) { WriteBack(record.*key.mirror, key.type); });

    // The figures in memory would otherwise be saved over those that just arrived.
    if (TruckAndLevelManager::Instance()) SaveManager::LoadAllStatistics();
    if (auto trucks = TruckSelectionGUI::Instance()) trucks->SetTruckLocksOnInGameSaveUpdate();
}

void MainSaves::RestoreDamaged() const {
    VisitMainMembers([&](const char*, const auto& key) { Restore(this->*key.mirror, key.type); });
    // This comes after the plain restoring, so the merge reads a local text that has already been
    // mended where that was possible.
    MergeLost(levelUnlocks, keys::kLevelUnlocks.type, &LevelManager::MergeLevelUnlocks);
    if (auto trucks = TruckSelectionGUI::Instance()) trucks->SetTruckLocksOnInGameSaveUpdate();
}

std::string MainSaves::ToJson() const {
    Json object;
    VisitMainMembers(
        [&](const char* name, const auto& key) { object[name] = JsonOf(this->*key.mirror); });
    return JsonText(object);
}

std::optional<MainSaves> MainSaves::FromJson(std::string_view text) {
    return ReadJsonRecord(text, [](const Json& object) {
        MainSaves record;
        VisitMainMembers([&](const char* name, const auto& key) {
            ReadMember(object, name, record.*key.mirror);
        });
        return record;
    });
}

TruckConfigurationSaves::TruckConfigurationSaves(const std::string& truckName) {
    SetTruckConfigurationFromLocal(truckName);
}

void TruckConfigurationSaves::SetTruckConfigurationFromLocal(const std::string& truckName) {
    for (const auto& [name, key] : kTruckMembers) {
        // Find gives an empty text for an unusable value, so both halves of the entry are always
        // filled. For "ZEre" without a saved winch the entry is "ZEreWinch" with "". Written back,
        // that stores nothing, as the winch is an Int, whereas an empty enciphered member is
        // stored as such.
        this->*key.mirror = {key.NameFor(truckName), key.Find(truckName)};
    }
}

void TruckConfigurationSaves::SetPreferencesFromCloudData() const {
    for (const auto& [name, key] : kTruckMembers) SaveValue(this->*key.mirror, key.type);
}

void TruckConfigurationSaves::RestoreDamaged() const {
    for (const auto& [name, key] : kTruckMembers) Restore(this->*key.mirror, key.type);
    MergeLost(upgradeUnlocks, keys::kUpgradeUnlocks.type, &UpgradeUnlocks::Merge);
}

bool TruckConfigurationSaves::IsDamaged(const std::string& truckName) {
    // The mark is set by reading, so each key is read before it is asked about. The search ends at
    // the first hit, and the members after it may remain unread.
    return std::ranges::any_of(kTruckMembers, [&](const auto& member) {
        member.second.Find(truckName);  // Which finds out.
        const std::string key = member.second.NameFor(truckName);
        return IsDamagedSave(key) || GameSaves::LacksWhatWasLost(key);
    });
}

std::string TruckConfigurationSaves::ToJson() const {
    Json object;
    for (const auto& [name, key] : kTruckMembers) object[name] = JsonOf(this->*key.mirror);
    return JsonText(object);
}

std::optional<TruckConfigurationSaves> TruckConfigurationSaves::FromJson(std::string_view text) {
    return ReadJsonRecord(text, [](const Json& object) {
        TruckConfigurationSaves record;
        for (const auto& [name, key] : kTruckMembers) ReadMember(object, name, record.*key.mirror);
        return record;
    });
}

}  // namespace quib
