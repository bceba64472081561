/// The tyres and rims of resources/wheels.json, which serve every truck. A wheel turns about X and
/// shows its face towards +X.
#pragma once

#include <vector>

#include "content/description.h"
#include "content/modeling/shape.h"

namespace quib {

/// In metres.
struct WheelSize {
    float radius = 0;
    float rimRadius = 0;
    float width = 0;

    auto operator<=>(const WheelSize&) const = default;
};

struct TireStyle {
    std::string name;
    int pitches = 0;  ///< How often the pattern repeats around the tyre.
    float depth = 0;  ///< Of the tread, m.
    /// The other half of the tread is the mirror image of this one, and not this one turned round.
    bool isDirectional = false;
    Color lettering = kClear;
    /// Each lug is a row of (across, from, to). Across runs from 0 in the middle of the tread over
    /// 1 at its shoulder to 1.5 well down the side; the other two are shares of a pitch.
    std::vector<Path> lugs;

    static TireStyle Read(const Description& from);
    Shape Build(const WheelSize& size) const;
};

/// The ring takes the paint R, the spokes G and the bolts B.
struct RimStyle {
    std::string name;
    int spokes = 0;
    float hubShare = 0;  ///< How much of the circle the spokes fill at the hub.
    float rimShare = 0;  ///< The same at their outer ends.
    float fork =
        0;  ///< Each spoke is two that end this far to each side, in shares of their spacing.
    float twist = 0;    ///< How far they are swept, in the same unit.
    float dish = 0;     ///< How deep the hub lies, as a share of the tyre's width.
    int ringBolts = 0;  ///< With any, the ring is a broad clamp.

    static RimStyle Read(const Description& from);
    Shape Build(const WheelSize& size) const;
};

struct WheelStyles {
    std::vector<TireStyle> tires;
    std::vector<RimStyle> rims;

    static const WheelStyles& All();
};

}  // namespace quib
