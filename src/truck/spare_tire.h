#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace quib {

class Material;

/// On a spare wheel, whose renderer then follows the tyres and rims that the truck is fitted with.
class SpareTire final : public Component {
public:
    /// They take the places of the materials named "TireBase" and "WheelBase". None changes
    /// nothing.
    void SetSpareTireAndWheelMaterial(const std::shared_ptr<Material>& tire,
                                      const std::shared_ptr<Material>& wheel);

private:
    /// Finds those places, which are kept once the materials in them have other names.
    void SetIndices();

    size_t tireIndex = 0;
    size_t wheelIndex = 0;
};

}  // namespace quib
