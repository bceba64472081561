/// A world's scene: made as plain data on the worker threads, and then built as nodes.
#pragma once

#include <memory>
#include <vector>

#include "content/objectives/world_objectives.h"
#include "content/worlds/land/ground.h"
#include "content/worlds/scenery/nature.h"
#include "platform/scene/node.h"

namespace quib {

class CellBaker;
class GridBaker;
class SetupLevel;

/// Its renderers keep it alive, and come back to it for their meshes.
class WorldScene : public std::enable_shared_from_this<WorldScene> {
public:
    static constexpr int kCellsPerSide = 16;
    static constexpr float kCellSize = 2 * WorldPlan::kHalfSize / kCellsPerSide;

    explicit WorldScene(WorldPlan plan);

    void Build(Node& scene) const;

private:
    struct Cell {
        Rect area;
        std::vector<Specimen> specimens;
        Bounds bounds;  ///< Of its ground and all that grows there.
    };

    bool IsClear(Vector2 place) const;
    Bounds Measure(const Cell& cell) const;
    MeshData GroundOf(const Cell& cell, int step) const;
    MeshData FarPlantsOf(const Cell& cell) const;
    SetupLevel& AddSetup(Node& scene) const;
    void AddGround(Node& scene) const;
    void AddWater(Node& scene) const;
    void AddDust(Node& scene) const;
    GridBaker& AddCells(Node& scene) const;
    void AddModels(Node& models, const Cell& cell, CellBaker& baker) const;
    void AddColliders(Node& parent, const Cell& cell) const;

    std::shared_ptr<Land> land;
    Nature nature;
    std::vector<Cell> cells;  ///< Row by row, along X and then along Z.
    WorldObjectives objectives;
    std::shared_ptr<Mesh> surroundings;
    std::shared_ptr<Texture> groundColors;
    std::shared_ptr<const Image> groundTextures;  ///< Their weights, for what reads the ground.
    std::shared_ptr<Material> groundMaterial;
    std::shared_ptr<Material> waterMaterial;
    /// A camera that comes into a canopy sees through it to the truck.
    std::shared_ptr<Material> foliageMaterial = Material::Make("foliage", {{"_FadeNear", 3.5f}});
    std::unique_ptr<Ground> ground;  ///< Without its colours, which are in `groundColors`.
};

}  // namespace quib
