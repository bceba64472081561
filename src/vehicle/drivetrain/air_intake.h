/// The mouth through which the engine breathes. A truck may carry several, one for each fitted part
/// that has one (its body's own, behind the grille, and a snorkel's, up by the roof); the engine
/// draws through the highest, and drowns when every one that is fitted lies under water.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class AirIntake : public Component {
public:
    /// How far the water's surface lies above the mouth, m; 0 in the air.
    float WaterAbove() const;
};

}  // namespace quib
