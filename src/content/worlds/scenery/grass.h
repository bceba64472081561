/// Tufts on the open ground around the camera. They are placed afresh as it moves, always at the
/// same spots, and take their colour from the ground under them.
#pragma once

#include "content/worlds/land/land.h"
#include "platform/render/renderer.h"

namespace quib {

class Grass : public MeshRenderer {
public:
    void Plant(std::shared_ptr<const Land> onLand, std::shared_ptr<Texture> groundColors);

    Bounds WorldBounds() const override;
    Drawing Draw(const Viewpoint& viewpoint) override;

private:
    void PlaceTufts();

    std::shared_ptr<const Land> land;
    std::shared_ptr<Texture> colors;
    Vector2 middle{kInfinity};
    std::vector<Matrix4> tufts;
};

}  // namespace quib
