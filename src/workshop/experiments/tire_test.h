/// Feels for the ground with a fan of rays in the shape of a tyre: around the tread, and then
/// around each shoulder. Each frame's scan ends at its first hit.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class LineRenderer;

class TireTest : public Component {
public:
    int numberOfRaycastsRadial = 8;
    int numberOfRaycastsLateral = 3;
    float tireHeight = 1;              ///< The length of a tread ray as it is shown, m.
    float tireWidth = 0.5f;            ///< m.
    float sidewallStartHeight = 0.1f;  ///< The share by which a shoulder is lower.

    int lastDirectionIndexRadialHit = 0;
    int swapIndex = -1;  ///< Changes its sign with every hit.

    void Start() override;
    void Update() override;

private:
    Vector3 RayDirection(int lateral, int radial) const;

    Vector3 axleAxis;
    Handle<LineRenderer> rays;
    Handle<LineRenderer> hitLine;
};

}  // namespace quib
