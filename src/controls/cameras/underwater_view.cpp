/*
 * Keeps the gameplay camera from sitting right at a water surface, and gives the scene the water's
 * fog while the camera is below one. LateUpdate corrects the camera's place first and then picks
 * the fog for that corrected place. The air's fog is kept in an optional, which also tells whether
 * the camera is under water.
 */
#include "controls/cameras/underwater_view.h"

#include "controls/own_truck.h"
#include "platform/physics.h"
#include "platform/scene/node.h"

namespace quib {
namespace {

constexpr float kProbeHeight = 60;  ///< Above any water, m.
constexpr LayerMask kWater = MaskOf(Layer::ClearWater, Layer::MuddyWater);
constexpr float kCabHeight = 1;  ///< Above the truck's body, where the player looks, m.

}  // namespace

std::optional<float> UnderwaterView::SurfaceAbove(Vector3 point) {
    // Cast downwards to end at the point, so a hit means that water lies above it. A surface more
    // than 60 m above the point is not found.
    const auto hit =
        Physics::Raycast(point + kUp * kProbeHeight, -kUp, kProbeHeight, kWater, Triggers::Hit);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

int UnderwaterView::UpdateOrder() const {
    // The mounts move in LateUpdate too, and the correction must start from where they ended up.
    constexpr int kAfterTheMounts = 800;
    return kAfterTheMounts;
}

void UnderwaterView::LateUpdate() {
    // The camera rides on its mount at no offset, so each frame starts from where the mount is.
    GetNode().SetLocalPosition(kZero);
    const Vector3 place = ClearOfSurface(GetNode().Position());
    GetNode().SetPosition(place);
    SurfaceAbove(place) ? Dive() : Surface();
}

Vector3 UnderwaterView::ClearOfSurface(Vector3 place) const {
    // Probes from below the place, to find a surface just under the camera as well as one over it.
    // Further than the clearance from either side, the place is left alone.
    const std::optional<float> surface = SurfaceAbove(place - kUp * clearance);
    if (!surface || *surface > place.y + clearance) return place;
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    const bool isTruckUnder =
        truck && truck->body && SurfaceAbove(truck->body->Position() + kUp * kCabHeight);
    // The camera goes to the truck's side of the surface. With a clearance of 0.3 and the surface
    // at 10, a place at 10.1 moves up to 10.3, or down to 9.7 if the truck is under.
    place.y = isTruckUnder ? std::min(place.y, *surface - clearance)
                           : std::max(place.y, *surface + clearance);
    return place;
}

void UnderwaterView::Dive() {
    // Saving again while under water would overwrite the air's fog with the water's.
    if (air) return;
    air = renderSettings;
    renderSettings.fog = true;
    renderSettings.fogColor = waterColor;
    renderSettings.fogDensity = density;
}

void UnderwaterView::Surface() {
    if (!air) return;
    // Puts back just the three values that Dive changed, so other render settings altered
    // meanwhile survive.
    renderSettings.fog = air->fog;
    renderSettings.fogColor = air->fogColor;
    renderSettings.fogDensity = air->fogDensity;
    air.reset();
}

}  // namespace quib
