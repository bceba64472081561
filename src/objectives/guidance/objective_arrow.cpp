#include "objectives/guidance/objective_arrow.h"

#include <fmt/core.h>

#include "controls/hud/nav_marker.h"
#include "objectives/objective_manager.h"
#include "platform/render/renderer.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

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
    Renderer& arrow = *GetComponent<Renderer>();
    arrow.SetEnabled(!!target);
    distancePlate->SetActive(!!target);
    if (!target) return;

    const Node& body = truck->GetNode();
    Node& node = GetNode();
    node.SetPosition(body.Position() + kUp * height);
    node.SetRotation(LookRotation(target->Position() - node.Position()));
    distanceToNextObjective->text =
        fmt::format("{}m", static_cast<int>(Distance(body.Position(), target->Position())));
    arrow.GetMaterial().Set("_Color", ColorFor(-Dot(body.Forward(), node.Forward())));
}

}  // namespace quib
