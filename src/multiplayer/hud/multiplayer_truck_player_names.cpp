/*
 * Places a tag for each remote truck in every frame and then pulls apart the names that overlap.
 * The manager pairs tag i with proxy i, switches off tags that have nothing to show, and hands the
 * rest to Show, which either sets the tag above its truck or leaves it to PointAt. SpreadTags runs
 * last because it works on the plates' final screen rectangles.
 */
#include "multiplayer/hud/multiplayer_truck_player_names.h"

#include "multiplayer/multiplayer_matchmaker.h"
#include "platform/render/camera.h"
#include "platform/ui.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr float kArrowCircle = 0.35f;  ///< Its radius, as a share of the screen's height.
constexpr float kNameMargin = 12;      ///< Design units.
constexpr float kNameGap = 4;          ///< Between a name and what it steps under, pixels.

float ScaleAt(float distance) {
    // The scale is 0.9 at a distance of 20 or less, 0.7 at 60, and 0.5 from 100 on.
    return 1 - 0.5f * Clamp(distance, 20, 100) / 100;
}

/// Above the truck, m.
float HeightAt(float distance) {
    // This gives 2 m at a distance of 50, 7 m at 300 and 12 m at 550.
    return Lerp(2, 12, InverseLerp(50, 550, distance));
}

}  // namespace

void MultiplayerTruckPlayerNames::Show(const std::string& name, Vector3 truckPosition,
                                       const Camera& camera, Look look) {
    const Vector3 direction = truckPosition - camera.GetNode().Position();
    const float distance = Length(direction);
    const Vector3 seenAt = camera.WorldToScreenPoint(truckPosition);
    // A point behind the camera can still project inside the picture, so the depth must be checked
    // as well.
    const bool isVisible = seenAt.z > 0 && camera.PixelRect().Contains(seenAt);

    playerNameLabel->text = name;
    namePlate->size.x = playerNameLabel->Layout().size.x + 2 * kNameMargin;
    namePlate->GetNode().SetActive(look.showsName && isVisible);
    mark->SetActive(look.showsMarker && !look.isHost);
    markHost->SetActive(look.showsMarker && look.isHost);
    arrowOffscreen->SetActive(!isVisible);

    GetNode().SetLocalScale(Vector3(ScaleAt(distance)));
    if (!isVisible) return PointAt(direction, camera);
    const Vector3 above = camera.WorldToScreenPoint(truckPosition + kUp * HeightAt(distance));
    GetNode().SetPosition(UIRoot::Of(GetNode()).FromScreen(above));
}

void MultiplayerTruckPlayerNames::PointAt(Vector3 direction, const Camera& camera) {
    const Vector3 ahead = ProjectOnPlane(camera.GetNode().Forward(), kUp);
    // A truck straight ahead has angle 0 and gives a turn of 90 degrees, so the arrow points up;
    // one straight behind gives -90, and it points down. Both directions are flattened onto the
    // ground, so the camera's tilt does not matter.
    const Quaternion turn =
        Euler(0, 0, 90 - SignedAngle(ahead, ProjectOnPlane(direction, kUp), kUp));
    const float radius = kArrowCircle * UIRoot::Of(GetNode()).LocalRect().height;
    GetNode().SetLocalPosition(turn * kRight * radius);
    arrowOffscreen->SetLocalRotation(turn);
}

int MultiplayerTruckPlayerNamesManager::UpdateOrder() const {
    constexpr int kAfterTheCameras = 900;
    return kAfterTheCameras;
}

void MultiplayerTruckPlayerNamesManager::LateUpdate() {
    const auto& trucks = MultiplayerMatchmaker::Instance()->truckProxies;
    const Handle<Camera> camera = Camera::Main();
    // The two switches are kept apart, so showing the UI again does not undo what the button
    // turned off.
    const bool showsNames = showNamesFromButton && showNamesFromHideUI;
    const bool showsMarkers = showMarkersFromButton && showMarkersFromHideUI;
    for (size_t i = 0; i < truckPlayerNames.size(); ++i) {
        const Handle<TruckMainSlave> truck = i < trucks.size() ? trucks[i].truck : nullptr;
        const bool isTagged = truck && !truck->isNetViewMine && truck->GetNode().IsActive() &&
                              camera && (showsNames || showsMarkers);
        truckPlayerNames[i]->GetNode().SetActive(isTagged);
        if (!isTagged) continue;
        const bool isHost = truck->actorNumber == Realtime::MasterActor();
        truckPlayerNames[i]->Show(truck->playerName, truck->GetNode().Position(), *camera,
                                  {isHost, showsNames, showsMarkers});
    }
    SpreadTags();
}

void MultiplayerTruckPlayerNamesManager::SpreadTags() {
    // Trucks side by side, as on a start grid, would put their names over one another. A name
    // steps down towards its truck, under whatever it would cover.
    std::vector<Rect> taken;
    for (const Handle<UIRect>& card : cards) {
        if (card && card->GetNode().IsActiveInHierarchy()) taken.push_back(card->ScreenRect());
    }
    for (const Handle<MultiplayerTruckPlayerNames>& tag : truckPlayerNames) {
        const Handle<UIRect> plate = tag->namePlate;
        if (!tag->GetNode().IsActive() || !plate->GetNode().IsActive()) continue;
        Rect area = plate->ScreenRect();
        const Vector2 start = area.Min();
        const auto covered = [&] {
            return std::ranges::find_if(taken,
                                        [&](const Rect& other) { return area.Overlaps(other); });
        };
        // Each step goes strictly down and clears the rectangle it hit, so none is hit twice and
        // the loop ends. Under a rectangle at y 200, a plate 30 high goes to 166, with its top 4
        // pixels below.
        for (auto other = covered(); other != taken.end(); other = covered())
            area.y = other->y - area.height - kNameGap;
        if (area.Min() != start) {
            // The plate is only part of the tag, so the whole node moves by the plate's shift,
            // converted from pixels.
            const UIRoot& root = UIRoot::Of(tag->GetNode());
            tag->GetNode().SetPosition(tag->GetNode().Position() + root.FromScreen(area.Min()) -
                                       root.FromScreen(start));
        }
        taken.push_back(area);
    }
}

}  // namespace quib
