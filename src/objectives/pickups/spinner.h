#pragma once

#include "platform/clock.h"
#include "platform/scene/node.h"

namespace quib {

/// Turns its node for ever, to catch the eye.
class Spinner final : public Component {
public:
    Vector3 speed{0, 120, 0};  ///< About the node's own axes, degrees per second.

    void Update() override { GetNode().Rotate(speed * Time::Delta()); }
};

}  // namespace quib
