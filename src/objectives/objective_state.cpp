/*
 * Loading turns a world's saved text into three lists of entries, and each setter changes one
 * entry, writes it back and asks for an upload. A table of member pointers lets the same loops
 * read, write and count all three kinds. Its row order is the group order in the save, so moving a
 * row would misread existing saves. List lengths come from the counts in LevelManager, not from
 * the text. The setters save under the current world's name whichever world was loaded, so use
 * them only on the current world's state.
 */
#include "objectives/objective_state.h"

#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

using enum ObjectiveState::ObjectiveStates;
using Entries = std::vector<ObjectiveState::Entry>;

// One row ties a kind to its count in LevelManager and to the members that hold its entries and
// totals. Code reaches them through the pointers, as in this->*kind.entries.
struct Kind {
    ObjectiveType type;
    const char* name;
    int (*countIn)(const std::string& levelName);
    Entries ObjectiveState::* entries;
    int ObjectiveState::* completed;
    int ObjectiveState::* remaining;
};

/// In the order of the saved text.
const Kind kKinds[] = {
    {ObjectiveType::TimedGate, "timedRaces", LevelManager::GetTimedRacesCount,
     &ObjectiveState::timedRaces, &ObjectiveState::timedRacesCompleted,
     &ObjectiveState::timedRacesRemaining},
    {ObjectiveType::ChallengeGate, "challenges", LevelManager::GetChallengesCount,
     &ObjectiveState::challenges, &ObjectiveState::challengesCompleted,
     &ObjectiveState::challengesRemaining},
    {ObjectiveType::Secret, "secrets", LevelManager::GetSecretsCount, &ObjectiveState::secrets,
     &ObjectiveState::secretsCompleted, &ObjectiveState::secretsRemaining},
};

// The result has exactly `count` entries. With a count of 3, "01" gives three new entries, since a
// short text is not matched up in part, and "0101" gives 0, 1, 0 with the last digit ignored.
Entries ReadEntries(const std::string& digits, size_t count) {
    Entries entries(count);
    if (digits.size() < count) return entries;
    for (size_t i = 0; i < count; ++i) {
        if (const std::optional<int> state = ParseInt(digits.substr(i, 1))) {
            entries[i].objectiveState = static_cast<ObjectiveState::ObjectiveStates>(*state);
        } else {
            // A character that is no digit costs just its own entry, which stays new.
            Log::Error("Couldn't get objective state: {}    {}", digits[i], digits);
        }
    }
    return entries;
}

}  // namespace

ObjectiveState::ObjectiveState() : ObjectiveState(LevelManager::Instance()->currentLevel) {}

void ObjectiveState::LoadObjectiveStates(const std::string& levelName) {
    const std::string text = SaveManager::LoadObjectiveStates(levelName);
    std::vector<std::string> groups = Split(text, '|');
    // Missing groups become empty ones and surplus groups are dropped, so the index below fits the
    // table. An empty group then reads as all new.
    groups.resize(std::size(kKinds));
    for (size_t i = 0; i < groups.size(); ++i) {
        this->*kKinds[i].entries = ReadEntries(groups[i], kKinds[i].countIn(levelName));
    }
    Count(levelName);
    // A world that has never been played has no best times to show either.
    if (text.empty()) return SaveManager::SaveObjectiveStates(levelName, GetSaveString(levelName));
    LoadObjectiveBestTimes(levelName);
}

void ObjectiveState::LoadObjectiveBestTimes(const std::string& levelName) {
    for (int id = 1; Entry & race : timedRaces)
        race.bestTime = SaveManager::LoadTimedRaceBestTimes(levelName, id++);
}

// Collectables are answered before EntryOf, which has no row for them to find.
ObjectiveState::ObjectiveStates ObjectiveState::GetObjectiveState(ObjectiveType type, int id) {
    return type == ObjectiveType::Collectable ? New : EntryOf(type, id).objectiveState;
}

void ObjectiveState::SetObjectiveState(ObjectiveType type, int id, ObjectiveStates state) {
    const std::string& levelName = LevelManager::Instance()->currentLevel;
    if (type != ObjectiveType::Collectable) EntryOf(type, id).objectiveState = state;
    // The totals are recounted after the change. For a collectable no entry changes, but the save
    // and the upload still take place.
    Count(levelName);
    SaveManager::SaveObjectiveStates(levelName, GetSaveString(levelName));
    SaveGameStateManager::SaveToCloud();
}

void ObjectiveState::SetObjectiveBestTime(int id, float time) {
    EntryOf(ObjectiveType::TimedGate, id).bestTime = time;
    SaveManager::SaveTimedRaceBestTimes(LevelManager::Instance()->currentLevel, id, time);
    SaveGameStateManager::SaveToCloud();
}

std::string ObjectiveState::GetSaveString(const std::string& levelName) const {
    std::vector<std::string> groups;
    for (const Kind& kind : kKinds) {
        std::string& digits = groups.emplace_back();
        for (const Entry& entry : this->*kind.entries)
            digits += std::to_string(static_cast<int>(entry.objectiveState));
        // The group is cut or padded to the world's count, so that ReadEntries finds it long
        // enough next time. Each entry takes one character, so a state's number must stay below
        // 10.
        digits.resize(kind.countIn(levelName), '0');
    }
    return Join(groups, "|");
}

// The cast drops the fraction, so 62.9 is written as 62, and a race without a time gives -1. Races
// beyond the list are padded with "-1" to the world's count.
std::string ObjectiveState::GetBestTimeSaveString(const std::string& levelName) const {
    std::vector<std::string> times;
    times.reserve(timedRaces.size());
    for (const Entry& race : timedRaces)
        times.push_back(std::to_string(static_cast<int>(race.bestTime)));
    times.resize(LevelManager::GetTimedRacesCount(levelName), "-1");
    return Join(times, ",");
}

// With three entries, asking for number 5 adds two new ones, 4 and 5. Use the reference at once,
// because a later call that lengthens the list invalidates it. A number below 1 makes at() throw.
ObjectiveState::Entry& ObjectiveState::EntryOf(ObjectiveType type, int id) {
    const Kind& kind = *std::ranges::find(kKinds, type, &Kind::type);
    Entries& entries = this->*kind.entries;
    if (std::ssize(entries) < id) {
        Log::Error("Number of {0} in LevelManager is less than number of {0} in level: {1}",
                   kind.name, entries.size());
        entries.resize(id);
    }
    return entries.at(id - 1);
}

void ObjectiveState::Count(const std::string& levelName) {
    const auto isDone = [](const Entry& entry) {
        return entry.objectiveState == Completed || entry.objectiveState == CashedOut;
    };
    for (const Kind& kind : kKinds) {
        this->*kind.completed =
            static_cast<int>(std::ranges::count_if(this->*kind.entries, isDone));
        // What remains is measured against the world's count, not the list's length: with 5 races
        // and 2 done, 3 remain. A cashed-out objective counts as done.
        this->*kind.remaining = kind.countIn(levelName) - this->*kind.completed;
    }
}

}  // namespace quib
