#pragma once

namespace quib {

/// The cuts of the game's one type family, and its icons.
enum class Typeface { Regular, Semibold, Bold, Display, Icons };

enum class Align { Start, Center, End };

/// How a text is set. Start is left or top.
struct TextStyle {
    Typeface typeface = Typeface::Semibold;
    float size = 20;           ///< Height of the em, in the units of the box.
    float letterSpacing = 0;   ///< Added between letters, ems.
    float lineSpacing = 1.3f;  ///< From one baseline to the next, ems.
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool wraps = false;  ///< Breaks lines between words to fit the width.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace quib
