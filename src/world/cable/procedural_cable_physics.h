/// A cable through the points that a RopeScript gives it.
#pragma once

#include "world/cable/cable_renderer.h"

namespace quib {

class ProceduralCablePhysics : public CableRenderer {
public:
    std::vector<Vector3> segmentPoints;

private:
    void TraceCenterLine(std::vector<Vector3>& points) const override { points = segmentPoints; }
};

}  // namespace quib
