/*
 * Turns a world position into a texel of the splat map and returns its four weights, which the
 * probe stores each frame once it has a terrain.
 */
#include "world/levels/detect_terrain_texture.h"

#include "platform/scene.h"

namespace quib {

Vector4 TerrainTextures::WeightsAt(Vector3 place) const {
    const Image& map = *splatmap;
    const Vector2 share = (Vector2(place.x, place.z) - area.Min()) / area.Size();
    const auto texel = [](float along, int count) {
        // Of 512 texels, a share of 0.5 gives 256; 1.0 gives 512, held to 511.
        return std::clamp(FloorToInt(along * static_cast<float>(count)), 0, count - 1);
    };
    return map.At(texel(share.x, map.width), texel(share.y, map.height)).Rgba();
}

void DetectTerrainTexture::Update() {
    if (!terrain) terrain = Scenes::Find<TerrainTextures>();
    if (terrain) textureLevels = terrain->WeightsAt(GetNode().Position());
}

}  // namespace quib
