/// What the land looks like: its colours, the light baked into it, and its meshes.
#pragma once

#include <memory>
#include <vector>

#include "content/worlds/land/land.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace quib {

class Ground {
public:
    /// One pixel per point of the land's grid. Alpha is the distance from the edge of a trail,
    /// which is at 0.5, so that the shader can draw that edge finer than the grid.
    Image colors;
    /// The same points' weights of the ground's four textures, as TerrainTextures keeps them.
    Image textures;

    explicit Ground(const Land& land);

    /// Darkens the ground where something of this size would throw its shadow.
    void ShadeBehind(Vector3 foot, float height, float radius);
    /// 0 in the shadow of hills and trees.
    float SunlightAt(Vector2 place) const { return sunlight[land.IndexOf(land.PointNear(place))]; }
    /// The finished colour of a point, lit, for pictures of the land from afar.
    Color SeenFromAbove(glm::ivec2 point) const;

    /// A square of `cells` cells from `corner` on, using every `step`th point. A skirt hangs from
    /// its edges and hides the gaps to a neighbour of another fineness.
    MeshData Patch(glm::ivec2 corner, int cells, int step) const;
    /// The mountains and the sea bed beyond the grid.
    MeshData Surroundings() const;

private:
    /// The colour of a point, and in `textures` the weights of what it shows.
    Color Paint(glm::ivec2 point);
    float TraceSun(glm::ivec2 point) const;

    const Land& land;
    Vector3 toSun;
    std::vector<float> sunlight;
};

/// Two triangles between four corners, which go clockwise as seen from the side they face.
void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d);

std::shared_ptr<Material> MakeGroundMaterial(const WorldPlan& plan,
                                             std::shared_ptr<Texture> colors);
std::shared_ptr<Material> MakeWaterMaterial(const Land& land);
std::shared_ptr<Material> MakeMudMaterial(const WorldPlan& plan);

}  // namespace quib
