// The set-up of a world, and the pick-ups.
#include "objectives/objective_manager.h"

#include "controls/hud/minimap.h"
#include "objectives/gates/gate_objective.h"
#include "objectives/on_screen_message_manager.h"
#include "objectives/pickups/collectable.h"
#include "objectives/pickups/goat.h"
#include "objectives/pickups/goat_master.h"
#include "online/analytics_manager.h"
#include "online/update_manager.h"
#include "persistence/save_manager.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "shell/sound/gameplay_sounds.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

// SetUpSecrets compares the number of secrets already found with this when a world is set up.
constexpr int kGoatsForTheJail = 50;
constexpr auto kCompleted = ObjectiveState::ObjectiveStates::Completed;

template <class T>
std::vector<Handle<T>> GetExistingSingularObjectives() {
    std::vector<Handle<T>> found = Scenes::FindAll<T>();
    std::ranges::sort(found, {}, [](const Handle<T>& objective) { return objective->singularID; });
    return found;
}

// Groups the gates of one type into courses: course n sits at index n - 1, and sorting before
// grouping leaves each course in gateID order. Group numbers must start at 1, for a 0 would make
// at() throw.
std::vector<ObjectiveManager::Course> GetExistingGateObjectives(ObjectiveType type) {
    std::vector<Handle<GateObjective>> gates = Scenes::FindAll<GateObjective>();
    std::ranges::sort(gates, {}, [](const Handle<GateObjective>& gate) { return gate->gateID; });
    std::vector<ObjectiveManager::Course> courses;
    for (const Handle<GateObjective>& gate : gates) {
        if (gate->gateType != type) continue;
        // Gates of groups 1 and 3 alone give three courses, the second of them empty.
        if (std::ssize(courses) < gate->groupID) courses.resize(gate->groupID);
        courses.at(gate->groupID - 1).push_back(gate);
    }
    return courses;
}

/// Leaves only the start gates showing, and returns them.
std::vector<Handle<GateObjective>> RestCourses(
    const std::vector<ObjectiveManager::Course>& courses) {
    std::vector<Handle<GateObjective>> starts;
    for (const ObjectiveManager::Course& course : courses) {
        for (const Handle<GateObjective>& gate : course) {
            gate->Rest();
            if (gate->isStart) starts.push_back(gate);
        }
    }
    return starts;
}

void ShowGoatInJail() {
    GoatMaster::Instance()->GoToJail(*SetupLevel::Instance()->goatJail);
}

}  // namespace

// The states are made anew first, because SetUpSecrets reads them to tell which secrets have been
// found.
void ObjectiveManager::SetObjectivesAtLevelStart() {
    objectiveStates.emplace();
    SetUpCourses();
    SetUpSecrets();
    SetUpCollectables();
}

void ObjectiveManager::SetUpCourses() {
    // A run still going is ended while the gate lists it was started with are in place; they are
    // replaced just below.
    if (isGateObjectiveActive) EndGateObjective(false);
    currentObjectiveGates.clear();
    ChallengeGates = GetExistingGateObjectives(ObjectiveType::ChallengeGate);
    TimedGates = GetExistingGateObjectives(ObjectiveType::TimedGate);
    // The joint list holds the challenge starts first and then the timed ones, while each kind
    // also keeps a list of its own.
    startObjectiveGates = startChallengeGates = RestCourses(ChallengeGates);
    startTimedGates = RestCourses(TimedGates);
    std::ranges::copy(startTimedGates, std::back_inserter(startObjectiveGates));
}

void ObjectiveManager::SetUpSecrets() {
    Secrets = GetExistingSingularObjectives<SecretCollectable>();
    int found = 0;
    for (const Handle<SecretCollectable>& secret : Secrets) {
        // A secret completed earlier is hidden and its goat marked as collected, so that it does
        // not have to be found again.
        if (objectiveStates->GetObjectiveState(ObjectiveType::Secret, secret->singularID) !=
            kCompleted)
            continue;
        secret->GetNode().SetActive(false);
        secret->GetComponent<Goat>()->isCollected = true;
        ++found;
    }
    if (found == kGoatsForTheJail) ShowGoatInJail();
}

// Shows a random half of the collectables and keeps the others in disabledCollectables as a pool
// of replacements. With five, the shuffled indices 0, 2 and 4 are shown, and 1 and 3 wait in the
// pool.
void ObjectiveManager::SetUpCollectables() {
    Collectables = GetExistingSingularObjectives<Collectable>();
    Random::Shared().Shuffle(Collectables);
    disabledCollectables.clear();
    for (size_t i = 0; i < Collectables.size(); ++i) {
        const bool isShown = i % 2 == 0;
        Collectables[i]->SetShown(isShown);
        if (!isShown) disabledCollectables.push_back(Collectables[i]);
    }
}

// The replacement is chosen first, so that the map is refreshed after the set of shown
// collectables has changed. Sounds and map may be absent; the message manager, level manager and
// update manager must exist.
void ObjectiveManager::OnCollectable(Collectable& collectable) {
    GetRandomCollectableIndex(collectable);
    const int world = LevelManager::Instance()->currentLevelIndex;
    OnScreenMessageManager::Instance()->Collectable(
        UpdateManager::Instance()->GetCollectableMoneyValue(world));
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlayCollectable(1);
    AnalyticsManager::ReportCollectableCollected(collectable.singularID);
    if (const auto map = Minimap::Instance()) map->SetCollectableMarkersAndCount();
}

// Swaps the collected item for a random one from the pool, so the number on show stays the same.
// If the pool is empty, nothing takes its place.
void ObjectiveManager::GetRandomCollectableIndex(Collectable& collectable) {
    if (!disabledCollectables.empty()) {
        const auto next =
            disabledCollectables.begin() +
            Random::Shared().RangeInt(0, static_cast<int>(disabledCollectables.size()));
        (*next)->SetShown(true);
        // Comes after the item is shown, since erasing invalidates the iterator.
        disabledCollectables.erase(next);
    }
    collectable.SetShown(false);
    // Added only after the draw, so that the item just collected cannot be picked as its own
    // replacement.
    disabledCollectables.emplace_back(collectable);
}

void ObjectiveManager::OnSecret(SecretCollectable& secret) {
    const int world = LevelManager::Instance()->currentLevelIndex;
    OnScreenMessageManager::Instance()->Collectable(
        UpdateManager::Instance()->GetSecretMoneyValue(world));
    if (const auto sounds = GameplaySounds::Instance()) sounds->PlaySecret(1);
    // Must come before the check of secretsRemaining below, so that the last secret counts itself.
    // value() throws if no world has been set up yet.
    objectiveStates.value().SetObjectiveState(ObjectiveType::Secret, secret.singularID, kCompleted);
    AnalyticsManager::ReportSecretCollected(secret.singularID);
    if (objectiveStates->secretsRemaining == 0) ShowGoatInJail();
    if (const auto map = Minimap::Instance()) map->SetSecretMarkersAndCount();
}

// The position in the text stands for the race: entry n belongs to the course with groupID n, as
// the ids run from 1. The number of entries comes from the states, not from the gates found in the
// scene.
std::string ObjectiveManager::GetTimedRaceBestTimesSaveString() {
    std::vector<std::string> times;
    for (int id = 1; id <= std::ssize(objectiveStates.value().timedRaces); ++id) {
        times.push_back(FloatText(
            SaveManager::LoadTimedRaceBestTimes(LevelManager::Instance()->currentLevel, id)));
    }
    return Join(times, ",");
}

// Reaches challenge and timed starts alike through the joint list from SetUpCourses, and passes
// over empty handles.
void ObjectiveManager::HideStartGates() {
    for (const Handle<GateObjective>& gate : startObjectiveGates) {
        if (gate) gate->SetVisible(false);
    }
}

}  // namespace quib
