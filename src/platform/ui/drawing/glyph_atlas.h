/// One picture that holds the glyphs in use, each at the very size in pixels at which it is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/text/typeface.h"

namespace quib {

class GlyphAtlas {
public:
    static constexpr int kShifts = 4;  ///< Places within a pixel at which a glyph may start.

    struct Entry {
        Rect area;  ///< Around the pen, pixels; empty for a glyph that shows nothing.
        Rect uv;
    };

    explicit GlyphAtlas(int size = 1024);

    /// The nearest size that the atlas keeps. Large sizes are few, so growing text cannot flood it.
    static float NearestSize(float pixelsPerEm);
    /// A place where the picture is opaque, for shapes that share a draw call with text.
    Vector2 SolidUv() const;

    /// `shift` is 0..kShifts - 1. Gives an empty entry when there is no room.
    Entry Find(Typeface typeface, uint32_t glyph, float pixelsPerEm, int shift);
    bool IsFull() const { return isFull; }
    /// Width and height, pixels.
    int Size() const { return texture.Width(); }
    /// White, with the glyphs in its alpha.
    Texture& GetTexture() { return texture; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;  ///< Pixels from the left.
    };

    std::optional<glm::ivec2> Reserve(int width, int height);

    Texture texture;
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Entry> entries;
    bool isFull = false;
};

}  // namespace quib
