#include "objectives/guidance/objective_arrow.h"

#include <fmt/core.h>

#include "controls/hud/nav_marker.h"
#include "objectives/objective_manager.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

/// Of the view's height, kept clear over the arrow's middle: the HUD's top row and the arrow's own
/// half.
constexpr float kTopMargin = 0.3f;

Handle<Node> Target() {
    if (MainMenuButtons::IsGarageOpen()) return {};
    if (ObjectiveManager::isGateObjectiveActive) return ObjectiveManager::nextGate;
    const Handle<NavMarker> marker = NavMarker::Instance();
    return marker && marker->isMarkerPlaced ? marker->markerPhysical : nullptr;
}

}  // namespace

Color ObjectiveArrow::ColorFor(float away) const {
    return away < 0 ? Lerp(yellow, red, InverseLerp(-0.5f, -0.9f, away))
                    : Lerp(yellow, blue, InverseLerp(0.25f, 0.9f, away));
}

void ObjectiveArrow::FireAnimation() const {
    GetComponent<UIPlayTween>()->Play(true);
}

void ObjectiveArrow::Update() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    const Handle<Node> target = truck ? Target() : nullptr;
    Renderer& arrow = *GetNode().GetComponentInChildren<Renderer>();
    arrow.SetEnabled(!!target);
    distancePlate->SetActive(!!target);
    if (!target) return;

    const Node& body = truck->GetNode();
    Node& node = GetNode();
    node.SetPosition(PlaceBy(body, target->Position()));
    node.SetRotation(LookRotation(target->Position() - node.Position()));
    FaceTheCamera(target->Position());
    distanceToNextObjective->text =
        fmt::format("{}m", static_cast<int>(Distance(body.Position(), target->Position())));
    arrow.GetMaterial().Set("_Color", ColorFor(-Dot(body.Forward(), node.Forward())));
}

Vector3 ObjectiveArrow::PlaceBy(const Node& truck, Vector3 target) const {
    // Never as far out as the target, or it would turn round and point back at the truck.
    const Vector3 toTarget = target - truck.Position();
    const float reach = std::min(ahead, Length(Vector3(toTarget.x, 0, toTarget.z)) / 2);
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return truck.Position() + truck.Forward() * reach + kUp * height;
    // Beyond the truck as the camera sees it, so that from the cab it shows through the windscreen
    // and from in front of the truck it is not behind the camera; but no higher than a windscreen
    // shows, and down towards the truck where the camera looks down on it steeply.
    const Vector3 eye = camera->GetNode().Position(), look = camera->GetNode().Forward();
    const Vector3 beyond = Normalize(Vector3(look.x, 0, look.z));
    const Rect view = camera->PixelRect();
    Vector3 place;
    for (const float share : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
        place = truck.Position() + (beyond * reach + kUp * height) * share;
        const float away = Length(Vector3(place.x - eye.x, 0, place.z - eye.z));
        place.y = std::min(place.y, eye.y + away * mostOverEye);
        const Vector3 seen = camera->WorldToScreenPoint(place);
        if (seen.z > 0 && seen.y < view.Max().y - view.Size().y * kTopMargin) break;
    }
    return place;
}

void ObjectiveArrow::FaceTheCamera(Vector3 target) const {
    const Handle<Camera> camera = Camera::Main();
    if (!shape || !camera) return;
    const Vector3 place = GetNode().Position();
    const Vector3 toEye = camera->GetNode().Position() - place;
    const Vector3 way = Vector3(target.x - place.x, 0, target.z - place.z);
    const Vector3 level = Vector3(toEye.x, 0, toEye.z);
    Quaternion turn = way == kZero ? kIdentity : LookRotation(way);
    // Leant about the level line across the view, so that its far end rises.
    const float lean = std::max(seenFrom - std::asin(Normalize(toEye).y) * kRadToDeg, 0.0f);
    if (level != kZero) turn = AngleAxis(lean, Cross(kUp, Normalize(level))) * turn;
    shape->SetRotation(turn);
    shape->SetLocalScale(Vector3(std::max(Length(toEye), 1.0f) / sizeDistance));
}

}  // namespace quib
