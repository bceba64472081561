/*
 * Samples a parabola hung between the two anchors, one point per ring, as the centre line that the
 * base class asks for.
 */
#include "world/cable/procedural_cable.h"

#include "platform/scene.h"

namespace quib {

// With step 20 and curvature 1, ring 5 gives 0.25 - 1 = -0.75 and ring 10 gives -1.
float ProceduralCable::CurveHeight(int ring) const {
    return curvature * (Square(2 * InverseLerp(0, step, ring) - 1) - 1);
}

Vector3 ProceduralCable::PointPosition(int ring) const {
    return glm::mix(a->Position(), b->Position(), static_cast<float>(ring) / step) +
           kUp * CurveHeight(ring);
}

float ProceduralCable::SegmentLength(int fromRing, int toRing) const {
    return Distance(PointPosition(fromRing), PointPosition(toRing));
}

void ProceduralCable::TraceCenterLine(std::vector<Vector3>& points) const {
    for (int ring = 0; ring <= step; ++ring) points.push_back(PointPosition(ring));
}

}  // namespace quib
