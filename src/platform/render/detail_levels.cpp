#include "platform/render/detail_levels.h"

#include <meshoptimizer.h>

namespace quib {
namespace {

constexpr float kFinestError = 0.0004f;  // Of the mesh's size; it doubles from level to level.
constexpr int kMaxLevels = 7;
constexpr int kFirstWeldedStep = 4;
constexpr float kMaxShareKept = 0.85f;  // A level that saves less is not worth its memory.
constexpr float kOutlineGrid = 0.05f;   // An outline has one vertex in each cube of this size.

using Indices = std::span<const uint32_t>;

uint32_t IndexCount(const DetailLevel& level) {
    return level.partBorders.back() - level.partBorders.front();
}

/// Appends what `simplify` makes of each part of a level. That returns how many indices it wrote.
template <class Simplify>
DetailLevel Derive(std::vector<uint32_t>& indices, const DetailLevel& finer, Simplify simplify) {
    const std::vector<uint32_t>& borders = finer.partBorders;
    DetailLevel level{.partBorders = {static_cast<uint32_t>(indices.size())}};
    indices.resize(indices.size() + IndexCount(finer));
    for (size_t part = 0; part + 1 < borders.size(); ++part) {
        const Indices source(indices.data() + borders[part], indices.data() + borders[part + 1]);
        const uint32_t start = level.partBorders.back();
        level.partBorders.push_back(
            start + static_cast<uint32_t>(simplify(indices.data() + start, source)));
    }
    indices.resize(level.partBorders.back());
    return level;
}

/// Puts triangles that share vertices next to each other, so that fewer are placed twice.
void OrderForReuse(std::vector<uint32_t>& indices, const DetailLevel& level, size_t vertexCount) {
    const std::vector<uint32_t>& borders = level.partBorders;
    for (size_t part = 0; part + 1 < borders.size(); ++part) {
        uint32_t* first = indices.data() + borders[part];
        meshopt_optimizeVertexCache(first, first, borders[part + 1] - borders[part], vertexCount);
    }
}

}  // namespace

DetailLevel DetailLevel::Full(const MeshData& mesh) {
    DetailLevel full{.partBorders = {0}};
    std::ranges::copy(mesh.partStarts, std::back_inserter(full.partBorders));
    full.partBorders.push_back(static_cast<uint32_t>(mesh.indices.size()));
    return full;
}

DetailLevels DetailLevels::Of(const MeshData& mesh) {
    DetailLevels made{mesh.indices, {DetailLevel::Full(mesh)}};
    const float* positions = &mesh.vertices.front().position.x;
    const size_t vertexCount = mesh.vertices.size();
    const float size = meshopt_simplifyScale(positions, vertexCount, sizeof(Vertex));

    made.outline = Derive(made.indices, made.levels.front(), [&](uint32_t* out, Indices part) {
        return meshopt_simplifySloppy(out, part.data(), part.size(), positions, vertexCount,
                                      sizeof(Vertex), 0, kOutlineGrid / size, nullptr);
    });
    made.outline.error = kOutlineGrid / 2;

    for (int step = 0; step < kMaxLevels; ++step) {
        const float error = kFinestError * (1 << step);
        DetailLevel level =
            Derive(made.indices, made.levels.back(), [&](uint32_t* out, Indices part) {
                const size_t count =
                    meshopt_simplify(out, part.data(), part.size(), positions, vertexCount,
                                     sizeof(Vertex), 0, error, 0, nullptr);
                if (step < kFirstWeldedStep || count <= kMaxShareKept * part.size()) return count;
                // Faceted models are all seams, which only welding gets rid of.
                return meshopt_simplifySloppy(out, part.data(), part.size(), positions, vertexCount,
                                              sizeof(Vertex), 0, error, nullptr);
            });
        level.error = error * size;
        if (IndexCount(level) <= kMaxShareKept * IndexCount(made.levels.back())) {
            made.levels.push_back(std::move(level));
        } else {
            made.indices.resize(level.partBorders.front());
        }
    }
    for (const DetailLevel& level : made.levels) OrderForReuse(made.indices, level, vertexCount);
    return made;
}

}  // namespace quib
