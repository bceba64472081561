/*
 * A truck's pose goes out as text in SaveLocation and comes back through LoadLocation, which
 * parses it, puts the level's starting point in place of damaged values and, in a multiplayer
 * room, spreads out trucks that would stand together there. Update works apart from both: it
 * watches the height and carries a fallen truck to the starting point, not to its saved place. The
 * separators written by SaveLocation and TextOf have to match those that SavedPlace splits by.
 */
#include "persistence/save_truck_location.h"

#include "controls/menu_cameras/menu_cameras.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

using Place = LevelManager::StartingPoint;

constexpr float kFallOutHeight = -1000;
constexpr float kCoordinateLimit = 10000;
constexpr float kPlacingLift = 2;

std::string TextOf(Vector3 v) {
    return Join({FloatText(v.x), FloatText(v.y), FloatText(v.z)}, ",");
}

/// Only the heading is kept of the rotation. A single unusable number gives way to the start's.
Place SavedPlace() {
    const Place start = LevelManager::GetLevelStartingPoint();
    const std::string key = keys::kLastLocation.NameFor(SaveManager::LoadCurrentLevel());
    const std::string text = SaveManager::LoadTruckLocation();
    const Place saved = ParseSaved(key, text, ':', start, [&](const SavedFields& halves) {
        // A number that does not parse, is NaN or exceeds its limit is replaced alone, but a
        // missing field makes Text throw, and ParseSaved then gives up the whole text for the
        // start. From "120,5,abc:0,90,0" the x, the y and the heading of 90 are kept, and only z
        // is the start's.
        const auto number = [&](int half, int field, float limit, float fallback) {
            const std::optional<float> value = ParseFloat(halves.Group(half, ',').Text(field));
            if (value && std::abs(*value) <= limit) return *value;
            ReportDamagedSave(key, text);
            return fallback;
        };
        Place place{.rot = {0, number(1, 1, kInfinity, start.rot.y), 0}};
        for (int axis = 0; axis < 3; ++axis) {
            place.pos[axis] = number(0, axis, kCoordinateLimit, start.pos[axis]);
        }
        return place;
    });
    // The height is not looked at, so "0,7,0:0,90,0" means the start as well.
    return saved.pos.x == 0 && saved.pos.z == 0 ? start : saved;
}

/// Friends who set off from the start together would land inside one another.
Place BesideTheOthers(Place place) {
    constexpr float kYardRadius = 10;
    const Place start = LevelManager::GetLevelStartingPoint();
    if (!Realtime::InRoom() || Distance(place.pos, start.pos) > kYardRadius) return place;
    // The spot is an offset in the start's own frame, so it is turned with the start before it is
    // added.
    return {start.pos + Euler(start.rot) * MultiplayerMatchmaker::OwnGridSpot(), start.rot};
}

Place GaragePlace() {
    const Node& rig = MenuCameras::Instance()->GetNode();
    return {rig.Position(), rig.EulerAngles()};
}

}  // namespace

void SaveTruckLocation::SaveLocation() {
    // Other players' trucks hear of a pause too, and their places are not ours to save.
    const bool isPlayers = GetComponent<TruckMainSlave>() == TruckMainMaster::SelectedTruck();
    // In the garage the truck is placed at the menu cameras, and saving that would overwrite its
    // place in the world.
    if (!isPlayers || !MainMenuButtons::Instance() || MainMenuButtons::IsGarageOpen()) return;
    SaveManager::SaveTruckLocation(TextOf(GetNode().Position()) + ":" +
                                   TextOf(GetNode().EulerAngles()));
}

void SaveTruckLocation::LoadLocation() {
    const Place place =
        MainMenuButtons::IsGarageOpen() ? GaragePlace() : BesideTheOthers(SavedPlace());
    GetNode().SetPose(place.pos + kUp * kPlacingLift, Euler(place.rot));
    TruckMainMaster::Instance()->LiftAboveGround(*GetComponent<TruckMainSlave>());
}

void SaveTruckLocation::Update() {
    if (GetNode().Position().y >= kFallOutHeight) return;
    // The axles fall as fast as the body, and would drag it through the ground again.
    for (const Handle<Rigidbody>& body : GetNode().GetComponentsInChildren<Rigidbody>()) {
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
    const Place start = LevelManager::GetLevelStartingPoint();
    GetNode().SetPose(start.pos, Euler(start.rot));
    // Kinematic until the next frame, the body is not moved by forces right after the jump; Delay
    // then gives it back to the physics.
    GetComponent<Rigidbody>()->SetKinematic(true);
    StartRoutine(Delay());
}

Routine SaveTruckLocation::Delay() {
    co_await NextFrame();
    GetComponent<Rigidbody>()->SetKinematic(false);
}

}  // namespace quib
