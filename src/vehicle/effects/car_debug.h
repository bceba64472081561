/// A developer's display of the drivetrain's and the tyres' figures.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class CarDebug : public Component {
public:
    void OnGUI() override;
};

}  // namespace quib
