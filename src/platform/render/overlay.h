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
        // A triangle shows only what lies within a rounded box, which by default has no edge in
        // sight.
        Vector2 local;                ///< From the middle of the box, pixels.
        Vector2 halfSize{1e4f};       ///< Pixels.
        Vector3 outline{0, 1e5f, 1};  ///< Corner radius, line width and edge softness, pixels.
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
