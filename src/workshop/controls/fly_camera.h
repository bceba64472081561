/// A camera that flies freely, by the developer tools' named axes. The truck is hidden meanwhile.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class FlyCamera final : public Component {
public:
    bool followGround = false;
    float height = 3;         ///< Above the ground when it follows that, m.
    float forwardSpeed = 10;  ///< m/s.
    float turnSpeed = 5;      ///< Degrees per frame at a full stick.
    LayerMask layerMask = MaskOf(Layer::Default, Layer::Ground);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Handle<Node> truck;
};

}  // namespace quib
