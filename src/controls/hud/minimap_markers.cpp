/*
 * Fills the map for the current world with its picture, markers and counters. InitIE waits for the
 * level and loads the objective states before it calls the setters, which read them. Places come
 * from ObjectiveManager's lists, colours and completed counts from the states. The setters are
 * independent of one another, so one can be called alone when its kind of objective changes.
 */
#include "controls/hud/minimap.h"
#include "controls/hud/nav_marker.h"
#include "objectives/gates/gate_objective.h"
#include "objectives/objective_manager.h"
#include "objectives/pickups/collectable.h"
#include "platform/render/texture.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "world/levels/level_manager.h"
#include "world/levels/setup_level.h"

namespace quib {
namespace {

using Entries = std::vector<ObjectiveState::Entry>;

// Made on first use, so a setter called before any states were loaded works from a default record.
ObjectiveState& States() {
    std::optional<ObjectiveState>& states = ObjectiveManager::objectiveStates;
    return states ? *states : states.emplace();
}

const std::string& WorldName() {
    return LevelManager::Instance()->currentLevel;
}

std::string Counter(int completed, int count) {
    return fmt::format("{}/{}", completed, count);
}

Color GetMarkerColor(ObjectiveState::ObjectiveStates state, const Minimap::MarkerColors& colors) {
    switch (state) {
        case ObjectiveState::ObjectiveStates::New: return colors.fresh;
        case ObjectiveState::ObjectiveStates::Completed: return colors.completed;
        case ObjectiveState::ObjectiveStates::CashedOut: return colors.cashedOut;
    }
    // Reached with a value outside the three states, which makes the icon invisible.
    return kClear;
}

/// Shows a marker at a place in the world, or with none hides it.
void Pin(Node& marker, const Handle<Node>& place) {
    marker.SetActive(static_cast<bool>(place));
    if (place) marker.SetLocalPosition(Minimap::ToLayer(place->Position()));
}

void MarkGates(const std::vector<MinimapMarker>& markers,
               const std::vector<Handle<GateObjective>>& gates, Entries& states,
               const Minimap::MarkerColors& colors) {
    // Gates without a stored state get a default entry, so that states[i] below is valid for every
    // gate: 3 states and 5 gates make 5. The list is the shared one, not a copy, and is never
    // shortened here.
    states.resize(std::max(states.size(), gates.size()));
    for (size_t i = 0; i < markers.size(); ++i) {
        const bool hasGate = i < gates.size() && gates[i];
        // Markers past the end of the gates, and those whose gate is gone, are hidden with their
        // parent node. Gates beyond the number of markers are not drawn.
        Pin(*markers[i].icon->GetNode().Parent(), hasGate ? &gates[i]->GetNode() : nullptr);
        if (!hasGate) continue;
        markers[i].number->text = std::to_string(i + 1);
        markers[i].icon->color = GetMarkerColor(states[i].objectiveState, colors);
    }
}

}  // namespace

Routine Minimap::InitIE() {
    co_await Until([] { return SetupLevel::Instance() && SetupLevel::Instance()->isLevelLoaded; });
    LoadMinimap();
    // A waypoint put down in another world would mark a place that means nothing in this one.
    const auto waypoint = NavMarker::Instance();
    if (waypoint && waypoint->isMarkerPlaced && waypoint->world != WorldName())
        waypoint->TurnPlaceOff();
    States().LoadObjectiveStates(WorldName());
    SetChallengeMarkersAndCount();
    SetCollectableMarkersAndCount();
    SetSecretMarkersAndCount();
    SetTimedMarkersAndCount();
}

void Minimap::LoadMinimap() {
    const std::string path = "Minimaps/" + WorldName();
    if (!Resources::Exists<Texture>(path)) return;
    const std::shared_ptr<Texture> picture = Resources::Load<Texture>(path);
    const bool isOtherWorld = mapSprite->texture && mapSprite->texture != picture;
    // The old picture has to be let go of here before ReleaseUnused, or the map itself would still
    // be holding it. At the first load there is none to release.
    mapSprite->texture = picture;
    if (isOtherWorld) Resources::ReleaseUnused();
}

void Minimap::SetTimedMarkersAndCount() {
    remainingTimedLabel->text =
        Counter(States().timedRacesCompleted, LevelManager::GetTimedRacesCount(WorldName()));
    MarkGates(timedGateMarkers, ObjectiveManager::startTimedGates, States().timedRaces,
              timedColors);
}

void Minimap::SetChallengeMarkersAndCount() {
    remainingChallengeLabel->text =
        Counter(States().challengesCompleted, LevelManager::GetChallengesCount(WorldName()));
    MarkGates(challengeGateMarkers, ObjectiveManager::startChallengeGates, States().challenges,
              challengeColors);
}

void Minimap::SetCollectableMarkersAndCount() {
    const auto& collectables = ObjectiveManager::Collectables;
    for (size_t i = 0; i < collectableMarkers.size(); ++i) {
        // False for slots past the list, for collectables that are gone and for inactive ones, so
        // calling this again after one turns inactive hides its marker.
        const bool isOut = i < collectables.size() && collectables[i] && collectables[i]->isActive;
        Pin(*collectableMarkers[i], isOut ? &collectables[i]->GetNode() : nullptr);
    }
}

void Minimap::SetSecretMarkersAndCount() {
    secretsLabel->text =
        Counter(States().secretsCompleted, LevelManager::GetSecretsCount(WorldName()));
}

void Minimap::ShowNumbers() {
    for (const auto* markers : {&timedGateMarkers, &challengeGateMarkers}) {
        for (const MinimapMarker& marker : *markers) marker.number->SetEnabled(currentScale > 1);
    }
}

}  // namespace quib
