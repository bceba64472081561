/*
 * Rasterizes glyphs when they are first asked for and packs them into one square texture, so that
 * later requests are answered from a map. Find asks Reserve for a cell on a shelf, a strip of one
 * fixed height that fills from left to right. Cells are not given back, and once a request has
 * found no room, isFull stays set.
 */
#include "platform/ui/drawing/glyph_atlas.h"

#include "platform/ui/text/font.h"

namespace quib {
namespace {

constexpr int kSolidSize = 4;  ///< The opaque square in the corner, pixels.
constexpr int kBorder = 1;     ///< Clear pixels around a glyph, which keep a turned edge smooth.
constexpr int kShelfStep = 8;  ///< Shelves are a multiple of this high, pixels.
constexpr float kSizesPerPixel = 2;
constexpr float kLargestFineSize = 64;
constexpr float kCoarseSizesPerOctave = 6;
constexpr float kLargestSize = 384;

}  // namespace

GlyphAtlas::GlyphAtlas(int size)
    : texture(Image(size, size, kWhite.WithAlpha(0))),
      shelves{{.height = kShelfStep, .used = kShelfStep}} {
    // The square lies in the first shelf, whose first 8 pixels start out as used, so no glyph is
    // painted over it.
    for (int y = 0; y < kSolidSize; ++y) {
        for (int x = 0; x < kSolidSize; ++x) texture.Edit().Set(x, y, kWhite);
    }
}

float GlyphAtlas::NearestSize(float pixelsPerEm) {
    if (pixelsPerEm <= kLargestFineSize) {
        return std::max(1.0f, Round(pixelsPerEm * kSizesPerPixel) / kSizesPerPixel);
    }
    // Steps grow with the size and are rounded up: 100 gives ceil(39.86) = 40, and 2^(40 / 6)
    // rounds to 102.
    const float step = std::ceil(std::log2(pixelsPerEm) * kCoarseSizesPerOctave);
    return std::min(Round(std::exp2(step / kCoarseSizesPerOctave)), kLargestSize);
}

Vector2 GlyphAtlas::SolidUv() const {
    return Vector2(kSolidSize / 2.0f / Size());
}

GlyphAtlas::Entry GlyphAtlas::Find(Typeface typeface, uint32_t glyph, float pixelsPerEm,
                                   int shift) {
    // The size counts in half pixels, so sizes that round to the same half share an entry; callers
    // should pass a result of NearestSize.
    const uint64_t key = uint64_t{glyph} << 32 | RoundToInt(pixelsPerEm * kSizesPerPixel) << 16 |
                         static_cast<int>(typeface) << 8 | shift;
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    const GlyphBitmap bitmap =
        Font::Of(typeface).Rasterize(glyph, pixelsPerEm, static_cast<float>(shift) / kShifts);
    const glm::ivec2 padded = glm::ivec2(bitmap.width, bitmap.height) + 2 * kBorder;
    const std::optional<glm::ivec2> corner = Reserve(padded.x, padded.y);
    // The failure is not stored, so the next call for this glyph tries again.
    if (!corner) return {};

    bitmap.PaintInto(texture.Edit(), *corner + kBorder);
    const Vector4 area(bitmap.left - kBorder, bitmap.top - bitmap.height - kBorder, padded);
    const Vector4 uv = Vector4(*corner, padded) / static_cast<float>(Size());
    return entries[key] = {{area.x, area.y, area.z, area.w}, {uv.x, uv.y, uv.z, uv.w}};
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(int width, int height) {
    // Rounding up lets glyphs of similar height share a shelf: 17 becomes 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + width <= Size();
    });
    if (shelf == shelves.end()) {
        const int y = shelves.back().y + shelves.back().height;
        if (y + height > Size()) {
            isFull = true;
            return {};
        }
        shelf = shelves.insert(shelves.end(), {y, height});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
}

}  // namespace quib
