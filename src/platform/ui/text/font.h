/// A typeface as FreeType reads it. Measures are in ems and unhinted, so a text breaks and fits the
/// same way at every size of the window. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/ui/text/typeface.h"

struct FT_FaceRec_;

namespace quib {

/// The picture of one glyph: a byte of coverage per pixel, from the top row down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge, pixels.
    int top = 0;   ///< From the baseline up to the top edge, pixels.
    std::vector<uint8_t> coverage;

    /// Adds the glyph in white, with its bottom left corner here. What sticks out is lost.
    void PaintInto(Image& image, glm::ivec2 corner) const;
};

class Font {
public:
    static constexpr float kCapHeight = 0.714f;  ///< Of the text faces, ems.

    /// Throws when the font's file is not installed.
    static Font& Of(Typeface typeface);
    /// The glyph of a Material icon such as "settings". An unknown name is reported once and gives
    /// a question mark.
    static uint32_t IconGlyph(std::string_view name);

    explicit Font(std::string_view file);

    /// The replacement character's glyph when the font has none for this one.
    uint32_t GlyphOf(char32_t character) const;
    float Advance(uint32_t glyph) const;
    float Kerning(uint32_t left, uint32_t right) const;
    /// `shift` moves the glyph to the right by a fraction of a pixel.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelsPerEm, float shift = 0);

private:
    std::shared_ptr<FT_FaceRec_> face;
};

}  // namespace quib
