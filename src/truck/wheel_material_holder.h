#pragma once

#include "platform/scene/component.h"
#include "truck/material_color_id.h"

namespace quib {

/// On the model of a rim: the three paint slots that a truck takes over when the rim is fitted.
class WheelMaterialHolder final : public Component {
public:
    MaterialColorId ringMaterialColorId;
    MaterialColorId spokesMaterialColorId;
    MaterialColorId boltsMaterialColorId;
};

}  // namespace quib
