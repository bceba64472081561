/*
 * Turns a height map and a colour map into a mesh of upright quads, rebuilt in every frame. Start
 * checks the maps and copies them into arrays; LateUpdate then walks outward from the viewer and
 * has DrawRow sample one row of the map at each depth. The rows share `covered`, which only works
 * from near to far: a sample shows just where it rises above everything nearer. AddLine places the
 * quads in the camera's own space, so they stay square to the screen.
 */
#include "workshop/experiments/voxel_terrain.h"

#include <bit>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace quib {
namespace {

constexpr int kColumnWidth = 4;         ///< Pixels.
constexpr float kStepGrowth = 0.2f;     ///< Each row lies this much further beyond the last.
constexpr float kVerticalFocus = 1000;  ///< Pixels per unit of height over depth.
constexpr float kPlaneDepth = 0.6494f;  ///< Of the lines before the camera, in screen widths.

/// Rows count from the top of the screen.
void AddLine(MeshData& lines, int column, float top, float bottom, Color color) {
    const Vector3 topLeft(column * kColumnWidth - Screen::width / 2.0f, Screen::height / 2.0f - top,
                          Screen::width * kPlaneDepth);
    const auto first = static_cast<uint32_t>(lines.vertices.size());
    // Rows grow downwards but y grows upwards, so the height `top - bottom` is negative and a
    // corner with y = 1 is at the bottom. On a screen 720 high, rows 300 to 440 become y 60 to
    // -80.
    for (const Vector2 corner : {Vector2(0, 1), {0, 0}, {1, 0}, {1, 1}}) {
        const Vector3 offset(corner * Vector2(kColumnWidth, top - bottom), 0);
        lines.vertices.push_back({.position = topLeft + offset, .color = color});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) lines.indices.push_back(first + corner);
}

}  // namespace

int VoxelTerrain::Map::CellAt(Vector2 place) const {
    // The mask wraps negative places too: with a width of 1024, -1 becomes 1023 and 1030 becomes
    // 6. This holds only for a power of two.
    return (FloorToInt(place.y) & (width - 1)) * width + (FloorToInt(place.x) & (width - 1));
}

void VoxelTerrain::Start() {
    const Image& heights = mapHeightImage->GetImage();
    const Image& colors = mapColorImage->GetImage();
    map.width = heights.width;
    if (!std::has_single_bit<unsigned>(map.width) || heights.height != map.width ||
        colors.width != map.width || colors.height != map.width) {
        // Thrown before the mesh is made, so that LateUpdate goes on doing nothing.
        throw std::invalid_argument("the maps must be squares of the same power of two");
    }
    for (const uint32_t pixel : heights.pixels) map.altitude.push_back(Unpack(pixel).r);
    for (const uint32_t pixel : colors.pixels) map.color.push_back(Unpack(pixel));

    mesh = std::make_shared<Mesh>();
    MeshRenderer& renderer =
        MeshRenderer::Add(GetNode(), mesh, Material::Make("unlit", {}, Blend::Alpha));
    renderer.GetMaterial().isTwoSided = true;
    renderer.castsShadows = false;
}

void VoxelTerrain::LateUpdate() {
    if (!mesh) return;
    // The view in which one unit on the lines' plane is one pixel, on a screen of any shape.
    GetComponent<Camera>()->fieldOfView =
        2 * kRadToDeg * std::atan(Screen::height / (2 * Screen::width * kPlaneDepth));

    MeshData& lines = mesh->Edit();
    lines.vertices.clear();
    lines.indices.clear();
    // Rounded up, so that a last narrow column is still drawn: a width of 1366 gives 342.
    std::vector<float> covered((Screen::width + kColumnWidth - 1) / kColumnWidth, Screen::height);
    // The depths run 1, 2, 3.2, 4.6 and so on, so detail thins out with distance and 1500 cells
    // take about 120 rows.
    for (float depth = 1, step = 1; depth < distance; depth += step, step += kStepGrowth) {
        DrawRow(depth, covered, lines);
    }
    linesDrawn = std::ssize(lines.vertices) / 4;
}

void VoxelTerrain::DrawRow(float depth, std::vector<float>& covered, MeshData& lines) const {
    const Vector3 viewer = GetNode().Position();
    const Vector3 angles = GetNode().EulerAngles();
    const Vector2 ahead(std::sin(angles.y * kDegToRad), std::cos(angles.y * kDegToRad));
    const Vector2 right(ahead.y, -ahead.x);
    // A row is twice as long as it is deep, a view of 90 degrees. At depth 100 with 320 columns,
    // the samples are 0.625 cells apart.
    const Vector2 leftEnd = Vector2(viewer) + (ahead - right) * depth;
    const Vector2 stride = right * 2.0f * depth / static_cast<float>(covered.size());

    int lastCell = -1;
    for (int column = 0; column < std::ssize(covered); ++column) {
        const int cell = map.CellAt(leftEnd + stride * static_cast<float>(column));
        // From a height of 140, ground at 65 and 500 cells away lies 150 pixels below the
        // horizon's row.
        const float row =
            (viewer.z - map.altitude[cell] * scale_height) / depth * kVerticalFocus + angles.x;
        // The exchange comes first so that `lastCell` follows hidden samples as well. A cell that
        // spans several columns gets a line only in the first of them.
        if (std::exchange(lastCell, cell) == cell || row >= covered[column]) continue;
        AddLine(lines, column, row, std::exchange(covered[column], row), map.color[cell]);
    }
}

}  // namespace quib
