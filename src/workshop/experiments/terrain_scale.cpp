/*
 * Draws a height grid with the coarsest mesh whose error stays small on the screen. SetHeights
 * builds one level for each doubling of the stride and measures how far it strays from the grid;
 * LateUpdate turns the limit in pixels into metres at the camera's distance and picks a level. The
 * grid's side must be at least 2, or there is no first level to take.
 */
#include "workshop/experiments/terrain_scale.h"

#include "content/modeling/primitives.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace quib {
namespace {

float HeightAt(const HeightGrid& grid, int x, int z) {
    return grid.heights[z * grid.side + x];
}

/// Through every `stride`th point.
Shape Surface(const HeightGrid& grid, int stride) {
    const float middle = (grid.side - 1) / 2.0f;
    std::vector<Path> rows;
    // The stride has to divide side - 1 for the last row and column to be included: a side of 5
    // works with 1, 2 and 4.
    for (int z = 0; z < grid.side; z += stride) {
        Path& row = rows.emplace_back();
        for (int x = 0; x < grid.side; x += stride) {
            row.emplace_back((x - middle) * grid.spacing, HeightAt(grid, x, z),
                             (z - middle) * grid.spacing);
        }
    }
    return Sheet(rows).Face(kUp).Crease(0);
}

float WorstError(const HeightGrid& grid, int stride) {
    float worst = 0;
    for (int z = 0; z < grid.side - 1; ++z) {
        for (int x = 0; x < grid.side - 1; ++x) {
            // The corner of the coarse cell that holds the point: at stride 4, x = 6 gives 4, and
            // the point lies halfway to 8.
            const int left = x - x % stride;
            const int front = z - z % stride;
            const auto alongRow = [&](int row) {
                return Lerp(HeightAt(grid, left, row), HeightAt(grid, left + stride, row),
                            InverseLerp(0, stride, x - left));
            };
            // Blends the cell's four corners and compares the result with the true height. At
            // stride 1 this is the point itself, so the finest level has an error of 0.
            const float drawn =
                Lerp(alongRow(front), alongRow(front + stride), InverseLerp(0, stride, z - front));
            worst = std::max(worst, std::abs(drawn - HeightAt(grid, x, z)));
        }
    }
    return worst;
}

}  // namespace

void Terrain::SetHeights(const HeightGrid& grid) {
    levels.clear();
    for (int stride = 1; stride < grid.side; stride *= 2) {
        levels.push_back({Surface(grid, stride).ToMesh(), WorstError(grid, stride)});
    }
    mesh = levels.at(0).mesh;
}

void Terrain::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const float range = Distance(camera->GetNode().Position(), GetNode().Position());
    // The height of the view at that distance, shared among its pixels: with 60 degrees, 100 m and
    // 1080 pixels, about 0.11 m each.
    const float metresPerPixel =
        2 * range * std::tan(camera->fieldOfView * kDegToRad / 2) / camera->PixelRect().height;
    // Runs from fine to coarse without stopping, so the last level within the limit wins. The
    // finest, with its error of 0, passes whenever the limit is not negative.
    for (const Level& level : levels) {
        if (level.error <= heightmapPixelError * metresPerPixel) mesh = level.mesh;
    }
}

}  // namespace quib
