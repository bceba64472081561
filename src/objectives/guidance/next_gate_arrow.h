/// The arrow that flies ahead of the truck, low over the ground, and then hangs over the next gate
/// and points to the one after it. Its node carries a position tween.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class NextGateArrow final : public Component {
public:
    LayerMask mask = MaskOf(Layer::Default, Layer::Ground);  ///< What it flies over.
    bool shouldRayCast = false;  ///< It is in flight, and follows the ground.

    /// Shows it over a gate.
    void Appear(const Node& gate, const Node& towards);
    /// Without a gate to point to afterwards, it goes when it arrives.
    /// Without `hasArrival` it goes on following the ground where it lands.
    void Fly(const Node& passed, const Node& next, const Handle<Node>& gateAfter,
             bool hasArrival = true);
    void StartRayCast() { shouldRayCast = true; }
    void StopRayCast() { shouldRayCast = false; }

    void LateUpdate() override;
};

}  // namespace quib
