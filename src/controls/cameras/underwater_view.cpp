#include "controls/cameras/underwater_view.h"

#include "platform/physics.h"
#include "platform/scene/node.h"

namespace quib {
namespace {

constexpr float kProbeHeight = 60;  ///< Above any water, m.
constexpr LayerMask kWater = MaskOf(Layer::ClearWater, Layer::MuddyWater);

}  // namespace

std::optional<float> UnderwaterView::SurfaceAbove(Vector3 point) {
    const auto hit =
        Physics::Raycast(point + kUp * kProbeHeight, -kUp, kProbeHeight, kWater, Triggers::Hit);
    if (!hit) return std::nullopt;
    return hit->point.y;
}

void UnderwaterView::LateUpdate() {
    SurfaceAbove(GetNode().Position()) ? Dive() : Surface();
}

void UnderwaterView::Dive() {
    if (air) return;
    air = renderSettings;
    renderSettings.fog = true;
    renderSettings.fogColor = waterColor;
    renderSettings.fogDensity = density;
}

void UnderwaterView::Surface() {
    if (!air) return;
    renderSettings.fog = air->fog;
    renderSettings.fogColor = air->fogColor;
    renderSettings.fogDensity = air->fogDensity;
    air.reset();
}

}  // namespace quib
