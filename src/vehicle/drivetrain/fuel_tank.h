/// Holds fuel for the drivetrain above it, which draws evenly on all of its tanks. An empty tank
/// does not stop the engine.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class FuelTank : public Component {
public:
    float tankCapacity = 50;       ///< Litres.
    float currentFuel = 50;        ///< Litres.
    float tankWeight = 10;         ///< Empty, kg. Only the tuning tools weigh a tank.
    float fuelDensity = 0.73722f;  ///< kg per litre.

    void Drain(float litres) {
        currentFuel = Clamp(currentFuel - litres, 0, std::max(tankCapacity, 0.0f));
    }

    void Start() override { Drain(0); }
};

}  // namespace quib
