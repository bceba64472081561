/*
 * Runs the map window: buttons and drags change zoom and pan, and while the map shows, Update
 * places the arrows and names. Those lie in the map layer, which grows with the zoom, so sizes and
 * distances meant to stay the same on the screen are divided by currentScale. Zooming, dragging
 * and the lock to the truck all move the panner through PanTo, which limits how far it goes.
 */
#include "controls/hud/minimap.h"

#include "controls/own_truck.h"
#include "multiplayer/hud/multiplayer_truck_player_names.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "platform/realtime.h"
#include "platform/ui.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr float kMaxZoom = 4;
constexpr float kMinOpacity = 0.01f;

Handle<Node> LoadedTruckOf(int actor) {
    for (const auto& entry : MultiplayerMatchmaker::Instance()->truckProxies) {
        if (entry.actorNumber == actor && entry.IsLoaded()) return entry.truck->GetNode();
    }
    return {};
}

}  // namespace

void Minimap::Start() {
    zoomIn->onClick.Subscribe(this, &Minimap::ZoomIn);
    zoomOut->onClick.Subscribe(this, &Minimap::ZoomOut);
    lockToArrow->onClick.Subscribe(this, &Minimap::LockToArrow);
    playerNamesButton->onClick.Subscribe(this, &Minimap::PlayerNamesShowHide);
    playerMarkersButton->onClick.Subscribe(this, &Minimap::PlayerMarkersShowHide);
    slider->SetValueSilently(mapSprite->color.a);
    slider->onChange.Subscribe(this, &Minimap::SliderChanged);
    SetZoom(1);
}

void Minimap::Toggle() {
    if (IsShown()) return Hide();
    Show();
    Init();
}

void Minimap::Update() {
    if (!IsShown()) return;
    const Realtime::Room* room = Realtime::CurrentRoom();
    playerNamesButton->GetNode().SetActive(room);
    playerMarkersButton->GetNode().SetActive(room);
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (room && i < room->players.size()) {
            const RoomPlayer& player = room->players[i];
            arrows[i].playerNameLabel->text = player.nickname;
            ShowArrow(arrows[i], LoadedTruckOf(player.actor),
                      player.actor == Realtime::LocalActor(), playerNamesAreOn);
        } else {
            // Outside a room the first arrow is the player's truck, passed as his own so that the
            // markers' switch cannot hide it. The arrows left over get no truck and hide.
            ShowArrow(arrows[i], !room && i == 0 ? OwnTruck() : nullptr, /*isOwn=*/true,
                      /*isNamed=*/false);
        }
    }
    // ShowArrow has just put the shown names back beside their trucks, so the moves made here do
    // not add up from frame to frame.
    SpreadNames();
}

void Minimap::SpreadNames() {
    // Each name keeps its size on the screen, so a design unit of it is this much of the layer.
    const float unit = 1 / (kUnitsPerMetre * currentScale);
    std::vector<Rect> taken;
    for (const TruckMarkerArrow& arrow : arrows) {
        Node& name = arrow.playerNameLabel->GetNode();
        if (!name.IsActive()) continue;
        const Vector2 size = arrow.playerNameLabel->Layout().size * unit;
        Vector3 place = name.LocalPosition();
        const auto around = [&] {
            return Rect{place.x - size.x / 2, place.y - size.y / 2, size.x, size.y};
        };
        // Names of earlier arrows keep their places; a later one steps by its own height until it
        // overlaps none of them.
        while (
            std::ranges::any_of(taken, [&](const Rect& other) { return around().Overlaps(other); }))
            place.y -= size.y;
        name.SetLocalPosition(place);
        taken.push_back(around());
    }
}

void Minimap::ShowArrow(const TruckMarkerArrow& arrow, const Handle<Node>& truck, bool isOwn,
                        bool isNamed) {
    Node& name = arrow.playerNameLabel->GetNode();
    arrow.arrow->SetActive(truck && (isOwn || playerMarkersAreOn));
    name.SetActive(truck && isNamed);
    if (!truck) return;

    const Vector3 place = ToLayer(truck->Position());
    // The arrow points along X, and north is -Y in the layer. A yaw of 0 gives -90, which turns X
    // to -Y; a yaw of 90, the world's +X, gives -180, the layer's -X.
    const Quaternion heading = Euler(0, 0, -90 - truck->EulerAngles().y);
    const Vector3 shift = heading * kRight * (arrowOffset / currentScale);
    arrow.arrow->SetLocalPose(place + shift, heading);
    name.SetLocalPosition(place + shift - kUp * playerNameOffset / currentScale);
    // The layer is upside down within the panner, hence the minus. At zoom 1 PanTo has no reach,
    // so the lock takes effect once the map is zoomed in.
    if (isOwn && lockedToArrow) PanTo(-(place + shift) * kUnitsPerMetre * currentScale);
}

void Minimap::SetZoom(float scale) {
    const float before = std::exchange(currentScale, Clamp(scale, 1, kMaxZoom));
    zoomIn->SetEnabled(currentScale < kMaxZoom);
    zoomOut->SetEnabled(currentScale > 1);
    lockToArrow->GetNode().SetActive(currentScale > 1);
    mapAndMarkers->SetLocalScale(Vector3(currentScale));
    // The offset grows with the scale so that the same point stays in the middle: from 2 to 4, a
    // panner at 50 goes to 100. PanTo takes its limits from currentScale, which must hold the new
    // zoom by now.
    PanTo(-panner->LocalPosition() * currentScale / before);
    ShowNumbers();

    // These keep their size on the screen.
    const Vector3 constantSize(1 / (kUnitsPerMetre * currentScale));
    navMarker->SetLocalScale(constantSize);
    for (const TruckMarkerArrow& arrow : arrows) {
        arrow.arrow->SetLocalScale(constantSize);
        arrow.playerNameLabel->GetNode().SetLocalScale(constantSize);
    }
}

void Minimap::PanTo(Vector2 offset) {
    // Lets the map's edge come as far as the middle of the window: at zoom 2 that is 1024 * 0.2 *
    // 2 = 409.6 units. Fully zoomed out, the map stays centred.
    const float reach = currentScale > 1 ? kExtent / 2 * kUnitsPerMetre * currentScale : 0;
    panner->SetLocalPosition({-glm::clamp(offset, -reach, reach), 0});
}

bool Minimap::WantsDrag() const {
    const Handle<Node> pressed = UIPointer::PressedNode();
    return pressed && pressed->IsUnder(*window);
}

void Minimap::OnDrag(Vector2 delta) {
    // PanTo negates its offset, so this adds the finger's movement, turned from pixels to design
    // units, to the panner. While locked, the next Update pans back to the player's truck.
    PanTo(-Vector2(panner->LocalPosition()) - delta / UIRoot::Of(GetNode()).PixelsPerUnit());
}

void Minimap::LockToArrow() {
    lockedToArrow = !lockedToArrow;
    locked->SetActive(lockedToArrow);
    unlocked->SetActive(!lockedToArrow);
}

void Minimap::SliderChanged() {
    mapSprite->color = kWhite.WithAlpha(Clamp(slider->Value(), kMinOpacity, 1));
}

void Minimap::PlayerNamesShowHide() {
    playerNamesAreOn = !playerNamesAreOn;
    playerNamesX->SetActive(!playerNamesAreOn);
    MultiplayerTruckPlayerNamesManager::Instance()->ShowPlayerNamesFromButton(playerNamesAreOn);
}

void Minimap::PlayerMarkersShowHide() {
    playerMarkersAreOn = !playerMarkersAreOn;
    playerMarkersX->SetActive(!playerMarkersAreOn);
    MultiplayerTruckPlayerNamesManager::Instance()->ShowPlayerMarkersFromButton(playerMarkersAreOn);
}

}  // namespace quib
