/// The controller of the current world's objectives.
///
/// A course is a node whose children are its gates, numbered from 1 in driving order. Between runs
/// only the start gates show; during a run only that course does, and only the next gate counts.
/// Half of the collectables are hidden at any time, and secrets are found once. The start button,
/// the countdown and the pause belong to OnScreenMessageManager.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objectives/objective_state.h"
#include "platform/scene/node.h"

namespace quib {

class Collectable;
class GateObjective;
class SecretCollectable;
class TimedGate;

class ObjectiveManager {
public:
    /// By rising gate number.
    using Course = std::vector<Handle<GateObjective>>;

    // The world's objectives. Course and secret number n is at index n - 1.
    static inline std::vector<Course> ChallengeGates;
    static inline std::vector<Course> TimedGates;
    static inline std::vector<Handle<GateObjective>> startObjectiveGates;  ///< Challenges first.
    static inline std::vector<Handle<GateObjective>> startChallengeGates;
    static inline std::vector<Handle<GateObjective>> startTimedGates;
    static inline std::vector<Handle<Collectable>> Collectables;  ///< Shuffled.
    static inline std::vector<Handle<Collectable>> disabledCollectables;
    static inline std::vector<Handle<SecretCollectable>> Secrets;
    static inline Handle<Node> nextGateArrow;
    static inline std::optional<ObjectiveState> objectiveStates;  ///< None while a world loads.

    // The run.
    static inline Handle<GateObjective> gateHit;  ///< Touched last; its course is the one to start.
    static inline Course currentObjectiveGates;   ///< Of the running or the last run.
    static inline int currentGateObjectiveID = 0;
    static inline int nextGateID = 1;  ///< 1 between runs, so that only start gates count.
    static inline Handle<Node> nextGate;
    static inline int currentLap = 0;  ///< From 1; 0 outside a timed race.
    static inline bool isGateObjectiveActive = false;
    static inline bool isChallengeObjectiveActive = false;

    /// Gathers the objectives of the world that has just loaded.
    static void SetObjectivesAtLevelStart();

    static void OnGateHit(GateObjective& gate);
    /// For the garage, in which no run can begin.
    static void HideStartGates();
    /// Starts a run of `gateHit`'s course, or its next lap.
    static void StartGateObjective();
    /// Only a run that was finished pays and is recorded.
    static void EndGateObjective(bool didFinish);
    /// Starts another player's run in place of any of our own. False, with nothing changed, when
    /// this world has no such course.
    static bool SetGateHitMultiplayer(int objectiveID, ObjectiveType objectiveType);

    static void OnCollectable(Collectable& collectable);
    static void OnSecret(SecretCollectable& secret);

    /// The saved best times of the current world, joined by commas.
    static std::string GetTimedRaceBestTimesSaveString();

private:
    static void SetUpCourses();
    static void SetUpSecrets();
    static void SetUpCollectables();
    static void GetRandomCollectableIndex(Collectable& collectable);

    static bool HasLapsToGo();
    static void PassIntermediateGate(GateObjective& gate);
    static void PassFinishGate(GateObjective& gate);
    /// Makes this gate of the run the one to pass next.
    static void HeadFor(int gateID, const GateObjective& from);
    static void RecordResult(GateObjective& start);
    static void RecordRace(TimedGate& start);
};

}  // namespace quib
