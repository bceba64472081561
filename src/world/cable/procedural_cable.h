/// A cable that hangs between two anchors in a parabola, and follows them.
#pragma once

#include "world/cable/cable_renderer.h"

namespace quib {

class ProceduralCable : public CableRenderer {
public:
    int step = 20;        ///< Segments; there is one ring more.
    float curvature = 1;  ///< The sag in the middle, m.

    /// Of a ring above the straight line between the anchors: 0 at the ends and negative between.
    float CurveHeight(int ring) const;
    Vector3 PointPosition(int ring) const;
    float SegmentLength(int fromRing, int toRing) const;

private:
    void TraceCenterLine(std::vector<Vector3>& points) const override;
};

}  // namespace quib
