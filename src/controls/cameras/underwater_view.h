/// What the gameplay camera sees once it is below the surface of the world's water: the air turns
/// to water, thick and tinted, so that the bed reads as a lake bed and the truck is seen through
/// it at a few metres. Above the surface the world's own air comes back.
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

    /// The height of the water over a point, if there is water over it.
    static std::optional<float> SurfaceAbove(Vector3 point);

    void LateUpdate() override;
    void OnDisable() override { Surface(); }

private:
    void Dive();
    void Surface();

    std::optional<RenderSettings> air;  ///< The world's own, while the camera is under water.
};

}  // namespace quib
