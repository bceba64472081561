/// A terrain that draws itself no finer than it needs to, and the tuner of that need.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace quib {

struct HeightGrid;

/// Shows the coarsest of its meshes that the main camera sees as right to within a pixel error.
class Terrain : public MeshRenderer {
public:
    float heightmapPixelError = 5;

    /// The grid's side is a power of two plus one.
    void SetHeights(const HeightGrid& grid);

    void LateUpdate() override;

private:
    struct Level {
        std::shared_ptr<Mesh> mesh;
        float error = 0;  ///< How far it is from the true ground at worst, m.
    };

    std::vector<Level> levels;  ///< The finest first.
};

/// Sits beside a Terrain.
class TerrainScale : public Component {
public:
    float newError = 5;  ///< Pixels; handed to the terrain in every frame.

    float hightmaperror = 0;  ///< What the terrain had before that.

    void Start() override { hightmaperror = GetComponent<Terrain>()->heightmapPixelError = 500; }
    void Update() override {
        hightmaperror = std::exchange(GetComponent<Terrain>()->heightmapPixelError, newError);
    }
};

}  // namespace quib
