/// Two small behaviours for a camera of the menu.
#pragma once

#include "platform/scene/node.h"

namespace quib {

/// Drifts slowly about the garage's rig, rising and sinking.
class MenuHomeCamera final : public Component {
public:
    float verticalSpeed = 0.05f;    ///< m/s.
    float horizontalSpeed = 0.05f;  ///< The share of the way to the rig that it covers in a second.
    float maxHeight = 10;           ///< Above the rig, m.
    float minHeight = 0;
    float maxDistance = 35;  ///< Beyond this it turns back, m.

    void Update() override;

private:
    Vector3 currentDirection;
    bool isSinking = false;
};

/// Keeps its node looking at a target.
class MenuSmoothCamera final : public Component {
public:
    Handle<Node> target;
    bool smooth = false;
    float damping = 0;  ///< When smooth, the share of the turn that it makes in a second.

    static Vector3 Bezier2(Vector3 start, Vector3 control, Vector3 end, float t);
    static Vector3 Bezier3(Vector3 start, Vector3 startControl, Vector3 endControl, Vector3 end,
                           float t);

    void LateUpdate() override;
};

}  // namespace quib
