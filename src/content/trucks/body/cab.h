/// What stands on the hull: pillars, windows and roof, or a windscreen and a roll bar, or a cage.
#pragma once

#include "content/trucks/body/hull.h"

namespace quib {

/// The cab's walls at one height.
struct CabLevel {
    float y = 0;
    float half = 0;  ///< X of the right wall.
    float front = 0;
    float back = 0;

    /// `share` runs from 0 at the belt line to 1 at the edge of the roof.
    static CabLevel At(const Hull& hull, float share);
};

struct Cab {
    /// How far the middle of a closed roof lies above its edge.
    static constexpr float kRoofRise = 0.095f;

    Shape frame;
    Shape glass;

    static Cab Build(const Hull& hull);
    /// The outside of the roof; empty for an open cab.
    static Shape Roof(const Hull& hull);
    /// Bends something drawn behind a flat windscreen around the real one.
    static Shape OnScreen(const Hull& hull, Shape flat);
};

}  // namespace quib
