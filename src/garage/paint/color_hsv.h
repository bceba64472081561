#pragma once

#include "platform/color.h"

namespace quib {

/// A colour as hue, saturation and value.
struct ColorHSV {
    static constexpr float kNoHue = -1;

    float h = kNoHue;  ///< Degrees from red, below 360; kNoHue for black, grey and white.
    float s = 0;       ///< 0..1.
    float v = 0;       ///< 0..1.
    float a = 0;

    ColorHSV(float h, float s, float v, float a = 1) : h(h), s(s), v(v), a(a) {}
    /// Does not take the alpha over.
    explicit ColorHSV(Color color);

    Color ToColor() const;
};

}  // namespace quib
