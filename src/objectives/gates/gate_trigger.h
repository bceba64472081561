/// Tells the objective controller that the truck has passed a gate. It sits on a circle gate
/// itself, or on each of the two surfaces directly under a gate of posts.
#pragma once

#include "platform/scene/component.h"

namespace quib {

enum class GateSide { Front, Back };

class GateTrigger final : public Component {
public:
    GateSide side = GateSide::Front;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace quib
