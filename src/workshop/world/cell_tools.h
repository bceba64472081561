/// Tools for laying a world out by hand: dropping things onto the ground, and baking them into a
/// grid of cells. The game's own worlds are generated, and need none of them.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace quib {

/// Puts its node on whatever is under or over it, and then goes.
class ObjectMover : public Component {
public:
    void Start() override;
};

/// The same for a plant, which takes only to the ground: on a rock it is removed.
class ObjectMoverPlants : public Component {
public:
    void Start() override;
};

/// Removes its node's renderer, and then goes.
class ObjectMeshRendererDeleter : public Component {
public:
    void Start() override;
};

struct ChangeLODLevel {
    static inline float multiplier = 1;

    static void IncreaseMultiplier() { multiplier += 0.1f; }
};

/// A trigger box, as large as its node's scale. Entering it shows its baked model and those of its
/// neighbours, and hides the previous cell's.
class CellBakerTerrain : public Component {
public:
    std::vector<Handle<Node>> neighbors;
    Handle<Node> childMesh;
    bool combine = false;  ///< Asks for Combine in the next frame.

    Bounds Box() const { return Bounds::Around(GetNode().Position(), GetNode().WorldScale()); }
    /// Bakes the nodes tagged "ToBeBaked" that stand in the box into one model.
    void Combine();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Handle<Node> baked;
};

/// Builds the cells over a terrain in four steps, each of which runs in the frame after its flag is
/// set.
class GridBakerTerrain : public Component {
public:
    static inline Handle<CellBakerTerrain> currentCell;

    Handle<Node> terrain;  ///< Its renderer's bounds are what the grid covers.
    Prefab cellBakerTemplate;
    int gridSize = 4;  ///< Cells along each side.
    bool step1MakeGrid = false;
    bool step2Combine = false;
    bool step3AssignToGrid = false;
    bool step4AssignNeighbors = false;
    std::vector<Handle<CellBakerTerrain>> cellBakers;  ///< Row by row.

    void Update() override;

private:
    void MakeGrid();
    void AssignToGrid();
    void AssignNeighbors();
};

}  // namespace quib
