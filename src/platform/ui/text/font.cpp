/*
 * Opens typefaces through FreeType, measures glyphs in fractions of an em and renders them into
 * coverage bitmaps. Font::Of opens a face on first use and keeps it; GlyphOf turns a character
 * into the glyph index that Advance, Kerning and Rasterize take. IconGlyph goes from a name to a
 * character through a table read once. Measuring uses unscaled font units, so the size and shift
 * that Rasterize leaves on the face do not disturb it.
 */
#include "platform/ui/text/font.h"

#include <cstdio>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/maths.h"
#include "platform/text.h"
#include "platform/ui/text/utf8.h"

namespace quib {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
/// In the order of Typeface.
constexpr std::array kFontFiles = {
    "open-sans/OpenSans-Regular.ttf",
    "open-sans/OpenSans-Semibold.ttf",
    "open-sans/OpenSans-Bold.ttf",
    "open-sans/OpenSans-ExtraBoldItalic.ttf",
    "material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
/// The icon font has no glyph names; its package lists them in lines such as `"add": e145,`.
constexpr std::string_view kIconList =
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// FreeType takes sizes and offsets in 64ths of a pixel, so a shift of 0.25 becomes 16.
constexpr float kFixedPointPixel = 64;

std::shared_ptr<FT_LibraryRec_> OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType could not start");
    return {library, FT_Done_FreeType};
}

std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::map<std::string, char32_t, std::less<>> icons;
    // If the list cannot be read the table stays empty, and icons fall back to the question mark.
    for (const std::string& line : Split(Files::Read(kIconList).value_or(""), '\n')) {
        char name[64];
        unsigned character = 0;
        // The width of 63 leaves room for the closing zero in `name`. Lines that do not yield both
        // parts are skipped, and the first of two equal names wins.
        if (std::sscanf(line.c_str(), R"( "%63[^"]": %x)", name, &character) == 2) {
            icons.emplace(name, character);
        }
    }
    return icons;
}

}  // namespace

void GlyphBitmap::PaintInto(Image& image, glm::ivec2 corner) const {
    // Clipping to the image keeps the loops within its pixels when the glyph sticks out.
    const glm::ivec2 min = glm::max(corner, 0);
    const glm::ivec2 end =
        glm::min(corner + glm::ivec2(width, height), {image.width, image.height});
    for (int y = min.y; y < end.y; ++y) {
        for (int x = min.x; x < end.x; ++x) {
            // Coverage starts with the top row, while y grows upwards in the image: with a height
            // of 10, the lowest y reads row 9.
            const float alpha =
                coverage[(corner.y + height - 1 - y) * width + x - corner.x] / 255.0f;
            // Taking the larger alpha keeps what is already painted where two boxes overlap.
            image.Set(x, y, kWhite.WithAlpha(std::max(alpha, image.At(x, y).a)));
        }
    }
}

Font& Font::Of(Typeface typeface) {
    static std::array<std::optional<Font>, kFontFiles.size()> fonts;
    const auto index = static_cast<size_t>(typeface);
    // If opening throws, the slot stays empty and the next call tries again.
    return fonts[index] ? *fonts[index] : fonts[index].emplace(kFontFiles[index]);
}

uint32_t Font::IconGlyph(std::string_view name) {
    constexpr char32_t kQuestionMark = 0xe8fd;
    static auto icons = ReadIconNames();
    auto icon = icons.find(name);
    if (icon == icons.end()) {
        Log::Failure("There is no icon named \"{}\"", name);
        icon = icons.emplace(name, kQuestionMark).first;
    }
    return Of(Typeface::Icons).GlyphOf(icon->second);
}

Font::Font(std::string_view file) {
    static const std::shared_ptr<FT_LibraryRec_> kLibrary = OpenLibrary();
    const std::string path = std::string(kFontFolder).append(file);
    FT_Face opened = nullptr;
    if (FT_New_Face(kLibrary.get(), path.c_str(), 0, &opened)) {
        throw std::runtime_error("The font " + path + " is not installed");
    }
    // The face keeps the library alive, whichever static goes first at exit.
    face = {opened, [library = kLibrary](FT_Face closing) { FT_Done_Face(closing); }};
}

uint32_t Font::GlyphOf(char32_t character) const {
    // FreeType returns 0 for a character that the font lacks. If the replacement is lacking too,
    // the result is 0, the font's own missing glyph.
    const uint32_t glyph = FT_Get_Char_Index(face.get(), character);
    return glyph != 0 ? glyph : FT_Get_Char_Index(face.get(), kReplacementCharacter);
}

float Font::Advance(uint32_t glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance);
    // An advance of 1024 in a font with 2048 units per em gives 0.5, to be multiplied by the
    // pixels per em.
    return static_cast<float>(advance) / face->units_per_EM;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm, float shift) {
    FT_Vector offset{RoundToInt(shift * kFixedPointPixel), 0};
    // The transform stays on the face, so it is set each time, even for a shift of 0.
    FT_Set_Transform(face.get(), nullptr, &offset);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is one pixel.
    FT_Set_Char_Size(face.get(), 0, RoundToInt(pixelsPerEm * kFixedPointPixel), 0, 0);
    // Light hinting sharpens text without changing its widths, but would bend icons.
    const bool isText = FT_HAS_GLYPH_NAMES(face);
    const int hinting = isText ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // An empty bitmap has no width or height, so painting it does nothing.
    if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_RENDER | hinting)) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                       face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows in FreeType's buffer may be padded, so they are found by pitch and copied one by
        // one. The copy is needed because the next load reuses the face's glyph slot.
        const uint8_t* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

}  // namespace quib
