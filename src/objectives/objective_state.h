/// How far the player has got with one world's races, challenges and secrets.
///
/// It is saved as a digit per objective, the three kinds joined by "|": "010|10|1001". Objectives
/// count from 1. Collectables have no state.
#pragma once

#include <string>
#include <vector>

#include "objectives/objective_type.h"

namespace quib {

class ObjectiveState {
public:
    /// A completed objective pays half, and one that is cashed out nothing.
    enum class ObjectiveStates { New, Completed, CashedOut };

    struct Entry {
        ObjectiveStates objectiveState = ObjectiveStates::New;
        float bestTime = -1;  ///< Of a timed race, s; -1 for none.
    };

    std::vector<Entry> timedRaces;
    std::vector<Entry> challenges;
    std::vector<Entry> secrets;
    int timedRacesCompleted = 0;
    int timedRacesRemaining = 0;
    int challengesCompleted = 0;
    int challengesRemaining = 0;
    int secretsCompleted = 0;
    int secretsRemaining = 0;

    /// That of the current world.
    ObjectiveState();
    explicit ObjectiveState(const std::string& levelName) { LoadObjectiveStates(levelName); }

    /// A kind whose saved digits are too few reads as all new.
    void LoadObjectiveStates(const std::string& levelName);
    void LoadObjectiveBestTimes(const std::string& levelName);
    ObjectiveStates GetObjectiveState(ObjectiveType type, int id);
    /// Both save for the current world at once, and ask for an upload.
    void SetObjectiveState(ObjectiveType type, int id, ObjectiveStates state);
    void SetObjectiveBestTime(int id, float time);

    std::string GetSaveString(const std::string& levelName) const;
    /// In whole seconds, joined by commas.
    std::string GetBestTimeSaveString(const std::string& levelName) const;

private:
    /// Lengthens the list when the world holds more objectives than the catalogue says.
    Entry& EntryOf(ObjectiveType type, int id);
    void Count(const std::string& levelName);
};

}  // namespace quib
