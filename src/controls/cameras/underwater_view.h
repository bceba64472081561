/// What the gameplay camera sees once it is below the surface of the world's water: the air turns
/// to water, thick and tinted, so that the bed reads as a lake bed and the truck is seen through
/// it at a few metres. Above the surface the world's own air comes back. Whichever camera the
/// player chose, it is kept a little off the surface, on the side of the truck's cab: a view cut
/// by the surface would show the bed through clear air in its lower part.
#pragma once

#include <optional>

#include "platform/color.h"
#include "platform/render/settings.h"
#include "platform/scene/component.h"

namespace quib {

class UnderwaterView final : public Component {
public:
    Color waterColor = Color::Hex(0x2f6f78);
    float density = 0.16f;  ///< Of the haze, per metre.
    float clearance =
        0.45f;  ///< From the surface to the camera, m; more than the near plane spans.

    /// The height of the water over a point, if there is water over it.
    static std::optional<float> SurfaceAbove(Vector3 point);

    int UpdateOrder() const override;
    void LateUpdate() override;
    void OnDisable() override { Surface(); }

private:
    /// Where the camera's mount put it, moved off the surface if it would cut through it.
    Vector3 ClearOfSurface(Vector3 place) const;
    void Dive();
    void Surface();

    std::optional<RenderSettings> air;  ///< The world's own, while the camera is under water.
};

}  // namespace quib
