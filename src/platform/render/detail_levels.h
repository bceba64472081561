/// Coarser versions of a mesh, for where nobody can tell the difference. They all use the mesh's
/// own vertices, so each is only another range of indices.
#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace quib {

struct DetailLevel {
    float error = 0;                    ///< About how far it strays from the mesh, in its units.
    std::vector<uint32_t> partBorders;  ///< Part n has the indices from entry n up to entry n + 1.

    /// The mesh as it is.
    static DetailLevel Full(const MeshData& mesh);
};

struct DetailLevels {
    std::vector<uint32_t> indices;
    std::vector<DetailLevel> levels;  ///< By rising error, from the full mesh on.
    /// Keeps only the shape, across seams and separate pieces, which is enough for a shadow.
    DetailLevel outline;

    /// Slow; may be done on any thread.
    static DetailLevels Of(const MeshData& mesh);
};

}  // namespace quib
