/*
 * Turns a UTF-8 string into glyphs with pen positions. The text is measured once, in ems, so the
 * same letters serve at every font size. For each step of shrinking, the box is converted to ems
 * and the lines are broken anew, until they fit or the last step is reached. What still does not
 * fit is cut there, and the lines are then placed in the units of the box, with y pointing up.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/ui/text/font.h"
#include "platform/ui/text/utf8.h"

namespace quib {
namespace {

// Tried from the front, so they must fall. At the last one the text is cut: a size of 20 goes down
// to 12.8.
constexpr std::array kShrinkSteps = {1.0f, 0.94f, 0.88f, 0.82f, 0.76f, 0.7f, 0.64f};
constexpr char32_t kEllipsis = U'\u2026';

/// A character with its measures in ems.
struct Letter {
    char32_t character = 0;
    uint32_t glyph = 0;
    float advance = 0;  ///< To the next letter, with kerning and spacing.
};
using Line = std::vector<Letter>;

Line Measure(std::u32string_view text, const TextStyle& style) {
    const Font& font = Font::Of(style.typeface);
    Line letters;
    for (const char32_t character : text) {
        if (character == U'\r') continue;
        // A control character is measured as a space but keeps its own value, so that BreakLines
        // still finds the newlines.
        const uint32_t glyph = font.GlyphOf(character < U' ' ? U' ' : character);
        if (!letters.empty()) {
            // Kerning is known once the next letter is, so it is added to the letter before. The
            // last letter of the text keeps its bare advance.
            letters.back().advance +=
                font.Kerning(letters.back().glyph, glyph) + style.letterSpacing;
        }
        letters.push_back({character, glyph, font.Advance(glyph)});
    }
    return letters;
}

float WidthOf(const Line& line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    return width;
}

/// Moves the last word of a full line to a new one. A word as long as the line is broken instead.
Line TakeLastWord(Line& line) {
    const auto space = std::ranges::find(line.rbegin(), line.rend(), U' ', &Letter::character);
    if (space == line.rend()) return {};
    // The base of a reverse iterator is one past the space: "ab cd" gives back "cd", and the erase
    // below leaves "ab" without the space. With no space the result is empty, and the next letter
    // starts the new line.
    Line word(space.base(), line.end());
    line.erase(space.base() - 1, line.end());
    return word;
}

std::vector<Line> BreakLines(const Line& letters, float maxWidth) {
    // There is a line even for an empty text, so the callers may use back(), and the layout is one
    // em high.
    std::vector<Line> lines(1);
    float width = 0;
    for (const Letter& letter : letters) {
        // An empty line is not full, so a letter wider than the box still gets a place.
        const bool isFull = width + letter.advance > maxWidth && !lines.back().empty();
        // The space at which a line breaks is dropped and does not indent the next one.
        if (letter.character == U'\n' || (isFull && letter.character == U' ')) {
            lines.emplace_back();
            width = 0;
            continue;
        }
        if (isFull) {
            lines.push_back(TakeLastWord(lines.back()));
            width = WidthOf(lines.back());
        }
        lines.back().push_back(letter);
        width += letter.advance;
    }
    return lines;
}

void EndWithEllipsis(Line& line, float maxWidth, const TextStyle& style) {
    const Letter ellipsis = Measure({&kEllipsis, 1}, style).front();
    float width = WidthOf(line) + ellipsis.advance;
    // Trailing spaces go even when there is room, so that the ellipsis follows a word. In a very
    // narrow box the ellipsis stays alone, though it may be too wide.
    while (!line.empty() && (width > maxWidth || line.back().character == U' ')) {
        width -= line.back().advance;
        line.pop_back();
    }
    line.push_back(ellipsis);
}

/// The lines of a text at one font size, and the room that there is for them.
struct Setting {
    std::vector<Line> lines;
    float maxWidth = kInfinity;  ///< Ems.
    size_t maxLines = SIZE_MAX;

    Setting(const Line& letters, const TextStyle& style, Vector2 boxInEms) {
        if (boxInEms.x > 0) maxWidth = boxInEms.x;
        // The first line takes one em and each further one the line spacing: 4 ems at 1.3 hold 1 +
        // floor(3 / 1.3) = 3 lines. A box lower than one em still gets a line.
        if (boxInEms.y > 0)
            maxLines = std::max(1, 1 + FloorToInt((boxInEms.y - 1) / style.lineSpacing));
        // Without wrapping, newlines alone break the text; maxWidth still decides whether it fits.
        lines = BreakLines(letters, style.wraps ? maxWidth : kInfinity);
    }

    bool IsTooWide(const Line& line) const { return WidthOf(line) > maxWidth; }
    bool Fits() const {
        return lines.size() <= maxLines &&
               std::ranges::none_of(lines, [this](const Line& line) { return IsTooWide(line); });
    }
    void Cut(const TextStyle& style) {
        if (lines.size() > maxLines) {
            lines.resize(maxLines);
            EndWithEllipsis(lines.back(), maxWidth, style);
        }
        for (Line& line : lines) {
            if (IsTooWide(line)) EndWithEllipsis(line, maxWidth, style);
        }
    }
};

float ShareOf(Align align) {
    // Relies on the order of the enum: Start is 0, Center 0.5 and End 1.
    return static_cast<float>(align) / 2;
}

void Place(const std::vector<Line>& lines, const TextStyle& style, const Rect& box,
           TextLayout& layout) {
    const float em = layout.fontSize;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = em * (1 + style.lineSpacing * (layout.lineCount - 1));
    // The share of the free height that is left above the text. With a height of 0, centred text
    // lies evenly around the box's edge.
    const float top = box.Max().y - (box.height - layout.size.y) * ShareOf(style.verticalAlign);
    // Capitals sit in the middle of their em, so a single line looks centred.
    float baseline = top - em * (1 + Font::kCapHeight) / 2;

    for (const Line& line : lines) {
        const float width = WidthOf(line) * em;
        layout.size.x = std::max(layout.size.x, width);
        float x = box.x + (box.width - width) * ShareOf(style.align);
        for (const Letter& letter : line) {
            if (letter.character > U' ') layout.glyphs.push_back({letter.glyph, {x, baseline}});
            x += letter.advance * em;
        }
        baseline -= style.lineSpacing * em;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    const Line letters = Measure(DecodeUtf8(text), style);
    TextLayout layout;
    for (const float shrink : kShrinkSteps) {
        layout.fontSize = style.size * shrink;
        // The box grows in ems as the font shrinks: a width of 200 is 10 ems at size 20 and 15.6
        // at 12.8.
        Setting setting(letters, style, box.Size() / layout.fontSize);
        layout.isCut = !setting.Fits();
        if (layout.isCut && shrink != kShrinkSteps.back()) continue;
        setting.Cut(style);
        Place(setting.lines, style, box, layout);
        break;
    }
    return layout;
}

}  // namespace quib
