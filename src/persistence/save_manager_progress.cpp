// The saved values of which each world, truck or sponsor of the catalogue has one.
#include "objectives/statistics_manager.h"
#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "world/levels/level_manager.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

// Given for a race whose saved time is absent or cannot be read, so callers must test for it
// before they compare times.
constexpr float kNoTime = -1;
constexpr const char* kOverallOwner = "Overall";  ///< Takes a truck's place in the statistics' key.

// Dereferences the instance unchecked, so the operations that go through here need the catalogue
// to exist. LoadCurrentLevel and GetCurrentTruck ask for the instance themselves, because they
// also work without one.
const TruckAndLevelManager& Catalogue() {
    return *TruckAndLevelManager::Instance();
}

/// The saved name when it is among the catalogue's, and the first of those otherwise.
std::string LoadCatalogueName(const GlobalKey& key, const std::vector<std::string>& names) {
    // With an empty list there is nothing to check against, so the saved name is returned as it
    // stands and is not reported as damaged. That is the case when the catalogue does not exist
    // yet.
    std::string name = key.Load();
    if (names.empty() || std::ranges::count(names, name) > 0) return name;
    ReportDamagedSave(key.name, name);
    // The replacement goes into the mirror alone. The saved name is not overwritten here.
    key.Mirror(names.front());
    return names.front();
}

/// A group with too few states is of no use: all of its objectives count as new.
std::string FitStates(const std::string& group, size_t count) {
    // A group that is too long loses its tail, one that is too short loses everything. For a count
    // of 3, "0110" becomes "011", but "01" becomes "000" and not "010".
    return group.size() >= count ? group.substr(0, count) : std::string(count, '0');
}

// Builds the owner part of a best time's key, so save and load must both go through it. World "A"
// and race 2 give "A-TimedRace-2".
std::string RaceName(const std::string& levelName, int objectiveNumber) {
    return fmt::format("{}-TimedRace-{}", levelName, objectiveNumber);
}

// An absent value gives an empty string and leaves the mirror untouched, so no empty entry is made
// for an owner without a record.
std::string LoadMirrored(const KeyFamily& family, const std::string& owner) {
    const std::optional<std::string> text = family.Find(owner);
    return text ? family.Mirror(owner, *text) : "";
}

/// A single field that is no number becomes `unreadable`, and the others are kept.
Statistics ReadStatistics(const std::string& owner, const std::string& name, float unreadable) {
    // The fields are distance-independent of each other's errors: each is parsed alone, in the
    // fixed order of two plain amounts and then two sums of money.
    const std::string key = keys::kStatistics.NameFor(owner);
    const std::string text = LoadMirrored(keys::kStatistics, owner);
    return ParseSaved(key, text, ',', Statistics{name}, [&](const SavedFields& fields) {
        const auto amount = [&](int index) {
            const std::optional<float> number = ParseFloat(fields.Text(index));
            // The whole text is reported, not just the bad field, and reading goes on with the
            // substitute.
            if (!number) ReportDamagedSave(key, text);
            return number.value_or(unreadable);
        };
        // A float would round a large sum of money.
        const auto money = [&](int index) {
            constexpr float kMost = 2e9f;
            // Casting a float beyond the range of int is undefined, so it is clamped first; 2e9
            // lies just under the largest int, 2147483647. This value serves when the field does
            // not parse as an int but does as a float. The call to amount also reports an
            // unreadable field, so it has to run even when ParseInt succeeds.
            const int truncated = static_cast<int>(Clamp(amount(index), -kMost, kMost));
            // The int is preferred because a float holds whole numbers exactly only up to
            // 16777216: a sum of 16777217 would come back as 16777216.
            return ParseInt(fields.Text(index)).value_or(truncated);
        };
        return Statistics{name, amount(0), amount(1), money(2), money(3)};
    });
}

}  // namespace

void SaveManager::SaveSocialIAP(const std::string& name, const std::string& value) {
    // The saved text is the value followed by the sponsor's name, while the mirror gets the bare
    // value. With value "x" and name "y", "xy" is saved and "x" is mirrored.
    keys::kSocialIAP.Save(name, value + name);
    keys::kSocialIAP.Mirror(name, value);
}

bool SaveManager::LoadSocialIAP(const std::string& name) {
    // The presence of the key decides, whatever text is saved under it.
    const bool isTaken = Preferences::HasKey(name);
    keys::kSocialIAP.Mirror(name, BoolText(isTaken));
    return isTaken;
}

void SaveManager::LoadAllSocialIAP() {
    // The results are dropped: each call is made for the mirror entry that it leaves behind.
    for (const std::string& name : Catalogue().socialIAP) LoadSocialIAP(name);
}

std::string SaveManager::LoadCurrentLevel() {
    std::vector<std::string> names;
    // Without a catalogue the list stays empty, and LoadCatalogueName then returns the saved name
    // unchecked.
    if (const auto catalogue = TruckAndLevelManager::Instance()) {
        for (const LevelManager::Level& level : catalogue->levels) names.push_back(level.name);
    }
    return LoadCatalogueName(keys::kCurrentLevel, names);
}

void SaveManager::SaveLevelUnlocks() {
    const std::string text = LevelManager::GetLevelUnlocksSaveString();
    // This comes before the save, while the old text is still there; afterwards the new text has
    // replaced it. The copy is made last, from the same string that was saved.
    GameSaves::SetDamagedAside(keys::kLevelUnlocks.name);
    keys::kLevelUnlocks.Save(text);
    GameSaves::KeepCopy(keys::kLevelUnlocks.name, text);
}

void SaveManager::SaveTruckLocation(const std::string& locationString) {
    // The location is filed under the saved current world, not under one that the caller names. A
    // change of world must therefore be saved after the old world's location, or the location
    // lands under the new one.
    keys::kLastLocation.Save(LoadCurrentLevel(), locationString);
}

std::string SaveManager::LoadTruckLocation() {
    const std::string level = LoadCurrentLevel();
    // A world without a location is mirrored as an empty string, unlike the statistics, which
    // leave the mirror alone.
    return keys::kLastLocation.Mirror(level, keys::kLastLocation.Find(level).value_or(""));
}

void SaveManager::LoadAllTruckLocations() {
    for (const LevelManager::Level& level : Catalogue().levels) {
        keys::kLastLocation.Mirror(level.name, keys::kLastLocation.Find(level.name).value_or(""));
    }
}

void SaveManager::SaveObjectiveStates(const std::string& levelName,
                                      const std::string& stateString) {
    keys::kObjectiveStates.Save(levelName, stateString);
}

std::string SaveManager::LoadObjectiveStates(const std::string& levelName) {
    const std::string text = keys::kObjectiveStates.Find(levelName).value_or("");
    // Commas are dropped on the way in, so "1,0|1|0" is returned and mirrored as "10|1|0", with
    // one character for each objective.
    return keys::kObjectiveStates.Mirror(levelName, ReplaceAll(text, ",", ""));
}

void SaveManager::LoadAllObjectiveStates() {
    for (const LevelManager::Level& level : Catalogue().levels) {
        // LoadObjectiveStates has already mirrored the text as saved; the fitted text below
        // replaces that entry. The groups are timed races, challenges and secrets, in that order.
        const std::vector<std::string> groups = Split(LoadObjectiveStates(level.name), '|');
        std::string fitted;
        // Any other number of groups leaves the fitted text empty, since there is no telling which
        // group is which. With counts 3, 1 and 2, "10|1|011" becomes "000|1|01".
        if (groups.size() == 3) {
            fitted = Join({FitStates(groups[0], level.timedRacesCount),
                           FitStates(groups[1], level.challengesCount),
                           FitStates(groups[2], level.secretsCount)},
                          "|");
        }
        keys::kObjectiveStates.Mirror(level.name, fitted);
    }
}

void SaveManager::SaveTimedRaceBestTimes(const std::string& levelName, int objectiveNumber,
                                         float time) {
    keys::kBestTime.Save(RaceName(levelName, objectiveNumber), FloatText(time));
}

float SaveManager::LoadTimedRaceBestTimes(const std::string& levelName, int objectiveNumber) {
    const std::string race = RaceName(levelName, objectiveNumber);
    // The time is the sole field, so the separator matters only in that it is not part of a
    // number.
    return ParseSaved(keys::kBestTime.NameFor(race), keys::kBestTime.Find(race).value_or(""), '|',
                      kNoTime, [](const SavedFields& fields) { return fields.Float(0); });
}

void SaveManager::LoadAllTimedRaceBestTimes() {
    for (const LevelManager::Level& level : Catalogue().levels) {
        // Races count from 1, so the last number equals the count and the comparison must include
        // it.
        for (int number = 1; number <= level.timedRacesCount; ++number) {
            const std::string race = RaceName(level.name, number);
            // Without this check a race that was not yet driven would be mirrored with the time
            // -1.
            if (!Preferences::HasKey(keys::kBestTime.NameFor(race))) continue;
            keys::kBestTime.Mirror(race, FloatText(LoadTimedRaceBestTimes(level.name, number)));
        }
    }
}

std::string SaveManager::GetCurrentTruck() {
    const auto catalogue = TruckAndLevelManager::Instance();
    return LoadCatalogueName(keys::kCurrentTruck,
                             catalogue ? catalogue->truckList : std::vector<std::string>());
}

bool SaveManager::IsTruckUnlocked(const std::string& truckName) {
    const std::string key = keys::kTruckUnlock.NameFor(truckName);
    const std::optional<std::string> stored = keys::kTruckUnlock.Find(truckName);
    // The test of stored itself is needed, because an empty optional compares unequal to both
    // strings and would be dereferenced in the report.
    if (stored && stored != "0" && stored != "1") ReportDamagedSave(key, *stored);
    // The saved current truck is one that the player owns, once he has bought his first.
    const bool isCurrent = Preferences::GetInt(keys::kFirstPlay.name, 1) == 0 &&
                           keys::kCurrentTruck.Find() == truckName;
    // For other trucks a missing record simply means locked. Only for the current truck does its
    // absence show that something was lost.
    if (!stored && isCurrent) ReportDamagedSave(key, "");
    if (IsDamagedSave(key)) {
        // What this run saved or loaded before the damage still stands.
        const auto& mirrored = SaveGameStateManager::mainSaves.truckUnlocks;
        // The mirror is asked before the kept copy, and a hit there restores the record without a
        // message to the player. The map is keyed by the full key name, not by the truck's name.
        if (const auto found = mirrored.find(key);
            found != mirrored.end() && found->second == "1") {
            // Writes both the record and its kept copy again, so the repair lasts beyond this run.
            UnlockTruck(truckName);
            return true;
        }
        if (GameSaves::FindKeptCopy(key) == "1") {
            UnlockTruck(truckName);
            TellOfDamagedSave(key, fmt::format("The record that you own the {} was damaged. It "
                                               "has come back from the copy kept beside it.",
                                               truckName));
            return true;
        }
        // Left out of the mirror, so that the cloud copy keeps what it knows.
        TellOfDamagedSave(key, fmt::format("The record that you own the {} is damaged. Sign in to "
                                           "bring it back from the copy of your game on the "
                                           "server; until then the truck is locked.",
                                           truckName));
        return false;
    }
    const bool isOwned = stored == "1";
    // An absent record that is not damaged is mirrored as "0", the same as a truck known to be
    // locked.
    keys::kTruckUnlock.Mirror(truckName, isOwned ? "1" : "0");
    // Also for a truck bought before the copies were kept.
    if (isOwned) GameSaves::KeepCopy(key, "1");
    return isOwned;
}

void SaveManager::UnlockTruck(const std::string& truckName) {
    keys::kTruckUnlock.Save(truckName, "1");
    // The copy is what IsTruckUnlocked falls back on, so every unlock has to write both.
    GameSaves::KeepCopy(keys::kTruckUnlock.NameFor(truckName), "1");
}

void SaveManager::LoadAllTruckUnlocks() {
    // Called for the side effects: each truck's record is checked, repaired if possible, and
    // mirrored.
    for (const std::string& truckName : Catalogue().truckList) IsTruckUnlocked(truckName);
}

void SaveManager::SaveUpgradeUnlocks(const std::string& truckName,
                                     const std::string& unlocksString) {
    keys::kUpgradeUnlocks.Save(truckName, unlocksString);
}

std::string SaveManager::LoadUpgradeUnlocks(const std::string& truckName) {
    return keys::kUpgradeUnlocks.Load(truckName);
}

void SaveManager::SaveStatistics(const std::string& truckName) {
    // Takes the figures from the statistics manager's memory, so they must have been loaded first,
    // or the saved ones are overwritten with whatever it holds.
    keys::kStatistics.Save(truckName, StatisticsManager::GetTruckStatistics(truckName).GetString());
    keys::kStatistics.Save(kOverallOwner, StatisticsManager::overallStatistics.GetString());
}

Statistics SaveManager::GetTruckStatistics(const std::string& truckName) {
    return ReadStatistics(truckName, truckName, 0);
}

void SaveManager::LoadTruckStatistics(const std::string& truckName) {
    // Replaces the record in memory, so anything counted since the last save is gone.
    StatisticsManager::SetTruckStatistics(truckName, GetTruckStatistics(truckName));
}

void SaveManager::LoadOverallStatistics() {
    // An unreadable plain amount becomes 0.5 here instead of the 0 used for a truck. For the sums
    // of money it still ends up as 0, because the substitute is truncated to an int.
    StatisticsManager::overallStatistics = ReadStatistics(kOverallOwner, "overall", 0.5f);
}

void SaveManager::LoadAllStatistics() {
    for (const std::string& truckName : Catalogue().truckList) LoadTruckStatistics(truckName);
    LoadOverallStatistics();
}

void SaveManager::MirrorAllStatistics() {
    // The text passes through unparsed, so a damaged field is neither reported nor replaced here.
    for (const std::string& truck : Catalogue().truckList) LoadMirrored(keys::kStatistics, truck);
    LoadMirrored(keys::kStatistics, kOverallOwner);
}

}  // namespace quib
