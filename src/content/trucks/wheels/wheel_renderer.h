/// Shows a wheel. The configurator only swaps a wheel's two materials and scales its two bones;
/// from those this draws the tyre and the rim anew, so that every size has its true tread and wall.
#pragma once

#include "content/trucks/wheels/wheel_styles.h"
#include "platform/render/renderer.h"

namespace quib {

class WheelRenderer final : public MeshRenderer {
public:
    /// Without them, as on a spare wheel, `size` stays as it is set.
    Handle<Node> tireBone;
    Handle<Node> rimBone;
    WheelSize size;

    /// Materials that carry the number of their style.
    static std::shared_ptr<Material> TireMaterial(int style);
    static std::shared_ptr<Material> RimMaterial(int style);

    void Awake() override { LateUpdate(); }
    void LateUpdate() override;

private:
    struct Look {
        int tire = -1;
        int rim = -1;
        WheelSize size;

        auto operator<=>(const Look&) const = default;
    };

    static std::shared_ptr<Mesh> MeshOf(const Look& look);

    Look shown;
};

/// Registers "WheelsAndTires/Tires/N" and "WheelsAndTires/Wheels/N".
void RegisterWheels();

}  // namespace quib
