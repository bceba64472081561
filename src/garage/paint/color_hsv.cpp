/*
 * Converts colours to hue, saturation and value and back, both ways by 60-degree sectors of the
 * hue circle, with greys settled before any hue is worked out.
 */
#include "garage/paint/color_hsv.h"

#include <algorithm>

namespace quib {

constexpr float kSector = 60;  ///< Degrees from a primary colour to the next secondary one.
constexpr float kTolerance = 1e-6f;

ColorHSV::ColorHSV(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float span = max - min;
    v = max;
    // Near-greys keep the default hue and saturation; for black this also avoids dividing by zero.
    if (span <= max * kTolerance) return;

    s = span / max;
    if (color.r == max) {
        h = (color.g - color.b) / span;
    } else if (color.g == max) {
        h = 2 + (color.b - color.r) / span;
    } else {
        h = 4 + (color.r - color.g) / span;
    }
    h *= kSector;
    // Red with more blue than green gives a negative hue: (1, 0, 0.5) makes -30, hence 330.
    if (h < 0) h += 360;
}

Color ColorHSV::ToColor() const {
    if (s == 0) return {v, v, v, a};
    const float sector = std::floor(h / kSector);
    const float within = h / kSector - sector;
    const float least = v * (1 - s);
    const float falling = v * (1 - s * within);
    const float rising = v * (1 - s * (1 - within));
    switch (static_cast<int>(sector)) {
        case 0: return {v, rising, least, a};
        case 1: return {falling, v, least, a};
        case 2: return {least, v, rising, a};
        case 3: return {least, falling, v, a};
        case 4: return {rising, least, v, a};
        default: return {v, least, falling, a};
    }
}

}  // namespace quib
