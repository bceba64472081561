/// Sets a text in a box. One that does not fit is made smaller, and when that is not enough it is
/// cut off with an ellipsis. A box without a width or a height sets no limit that way.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/maths.h"
#include "platform/ui/text/typeface.h"

namespace quib {

struct TextLayout {
    struct Glyph {
        uint32_t index = 0;
        Vector2 pen;  ///< On the baseline, in the box's space.
    };

    std::vector<Glyph> glyphs;
    float fontSize = 0;  ///< After shrinking.
    Vector2 size;        ///< Of the widest line, and of all lines together.
    int lineCount = 0;
    bool isCut = false;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace quib
