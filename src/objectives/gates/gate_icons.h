/// The sign of a start gate. It turns to the camera while the truck is near.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class GateIcons final : public Component {
public:
    void Update() override;
};

}  // namespace quib
