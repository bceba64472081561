/// Draws a height map without triangles of ground: row by row from the front, each sample is an
/// upright line from its height on the screen down to what nearer rows have covered.
///
/// It sits on a camera, whose x and y are the viewer's place on the map and whose z is his height.
/// The camera's pitch, in 0..360, is the horizon's row in pixels from the top.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace quib {

class VoxelTerrain : public Component {
public:
    /// Both square and of one size, which is a power of two. The height is in the red channel.
    std::shared_ptr<Texture> mapHeightImage;
    std::shared_ptr<Texture> mapColorImage;
    float scale_height = 100;  ///< Of full red, in map cells.
    float distance = 1500;     ///< Map cells.

    int linesDrawn = 0;

    void Start() override;
    void LateUpdate() override;

private:
    /// It repeats for ever.
    struct Map {
        int width = 0;
        std::vector<float> altitude;
        std::vector<Color> color;

        int CellAt(Vector2 place) const;
    };

    /// `covered` holds the highest row that is drawn in each column, from the top.
    void DrawRow(float depth, std::vector<float>& covered, MeshData& lines) const;

    Map map;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace quib
