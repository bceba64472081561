/*
 * Keeps two switches apart: place mode, in which a tap on the map is taken, and whether a waypoint
 * stands. PutMarker sets the icon on the map and the object in the world together; TurnPlaceOff
 * clears both switches.
 */
#include "controls/hud/nav_marker.h"

#include "controls/hud/minimap.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

constexpr float kProbeHeight = 2000;  ///< Above any ground, m.
constexpr float kFlashAlpha = 0.25f;

}  // namespace

void NavMarker::Awake() {
    highlightButton->onClick.Subscribe(this, &NavMarker::Place);
    placeOnOffButton->onClick.Subscribe(this, &NavMarker::Toggle);
}

void NavMarker::Update() {
    if (isPlaceOn) flasher->color.a = PingPong(Time::Now() * flashSpeed, kFlashAlpha);
}

void NavMarker::TurnPlaceOff() {
    SetPlaceMode(false);
    RemoveMarker();
}

Vector2 NavMarker::GetTouchPosition() const {
    // The layer draws x and z negated, so negating the point gives the world's: (-30, 50) on the
    // layer is x 30, z -50.
    return -LocalPointOf(*markerIcon->Parent(), UIPointer::Position());
}

void NavMarker::PutMarker(Vector2 place) {
    const Vector3 atSeaLevel(place.x, 0, place.y);
    // The ray runs from 2000 m above sea level to 2000 m below it. Where it meets no ground, the
    // waypoint stands at height 0.
    const auto hit =
        Physics::Raycast(atSeaLevel + kUp * kProbeHeight, -kUp, 2 * kProbeHeight, layerMask);
    markerPhysical->SetPosition(hit ? hit->point : atSeaLevel);
    markerIcon->SetLocalPosition(Minimap::ToLayer(atSeaLevel));
    // Place mode itself stays on, so the next press of the on/off button removes the waypoint.
    highlightButton->GetNode().SetActive(false);
    world = LevelManager::Instance() ? LevelManager::Instance()->currentLevel : "";
    SetPlaced(true);
}

void NavMarker::SetPlaceMode(bool isOn) {
    isPlaceOn = isOn;
    markerOn->SetActive(isOn);
    markerOff->SetActive(!isOn);
    highlightButton->GetNode().SetActive(isOn);
}

void NavMarker::SetPlaced(bool isPlaced) {
    isMarkerPlaced = isPlaced;
    markerIcon->SetActive(isPlaced);
    markerPhysical->SetActive(isPlaced);
}

void NavMarkerCollision::OnTriggerEnter(Collider& other) {
    // The ground, a ball or a friend must not take the waypoint away.
    if (other.GetNode().GetLayer() == Layer::TruckBody) NavMarker::Instance()->TurnPlaceOff();
}

}  // namespace quib
