/// Flat triangles over the finished 3D view, at the screen's full resolution: what the user
/// interface and the debug displays come down to. Each batch is one draw call.
#pragma once

#include <vector>

#include "platform/render/texture.h"

namespace quib {

struct Overlay {
    struct Corner {
        Vector2 position;  ///< Pixels.
        Vector2 uv;
        uint32_t color;
    };
    struct Batch {
        Texture* texture;
        Rect clip;
        size_t firstIndex;
    };

    std::vector<Corner> corners;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    /// Triangles added from now on use this texture and stay within this rectangle.
    void Use(Texture& texture, Rect clip) {
        if (!batches.empty() && batches.back().texture == &texture && batches.back().clip == clip)
            return;
        batches.push_back({&texture, clip, indices.size()});
    }
    void Clear() {
        corners.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace quib
