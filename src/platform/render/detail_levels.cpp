#include "platform/render/detail_levels.h"

#include <meshoptimizer.h>

namespace quib {
namespace {

constexpr float kFinestError = 0.0004f;  // Of the mesh's size; it doubles from level to level.
constexpr int kMaxLevels = 7;
constexpr float kMaxShareKept = 0.85f;  // A level that saves less is not worth its memory.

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
    const float size = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vertex));
    std::vector<uint32_t> coarse(mesh.indices.size());
    for (int step = 0; step < kMaxLevels; ++step) {
        const float error = kFinestError * (1 << step);
        const std::vector<uint32_t> finer = made.levels.back().partBorders;
        const auto start = static_cast<uint32_t>(made.indices.size());
        DetailLevel level{error * size, {start}};
        size_t count = 0;
        for (size_t part = 0; part + 1 < finer.size(); ++part) {
            count += meshopt_simplify(coarse.data() + count, made.indices.data() + finer[part],
                                      finer[part + 1] - finer[part], positions,
                                      mesh.vertices.size(), sizeof(Vertex), 0, error, 0, nullptr);
            level.partBorders.push_back(start + static_cast<uint32_t>(count));
        }
        if (count > kMaxShareKept * (finer.back() - finer.front())) continue;
        made.indices.insert(made.indices.end(), coarse.begin(), coarse.begin() + count);
        made.levels.push_back(std::move(level));
    }
    return made;
}

}  // namespace quib
