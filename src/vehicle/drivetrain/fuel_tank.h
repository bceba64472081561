/// Holds fuel for the drivetrain above it, which draws evenly on all of its tanks. An empty tank
/// does not stop the engine.
///
/// The four amounts are kept sound whoever writes them: the fuel never exceeds the capacity, and
/// the tank never weighs nothing, because the tools divide by its weight.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class FuelTank : public Component {
public:
    float TankCapacity() const { return tankCapacity; }
    float CurrentFuel() const { return currentFuel; }
    float TankWeight() const { return tankWeight; }
    float FuelDensity() const { return fuelDensity; }

    /// Lowers the fuel to a smaller capacity.
    void SetTankCapacity(float litres) {
        tankCapacity = std::max(litres, 0.0f);
        SetCurrentFuel(currentFuel);
    }
    void SetCurrentFuel(float litres) { currentFuel = Clamp(litres, 0, tankCapacity); }
    void SetTankWeight(float kilograms) { tankWeight = kilograms > 0 ? kilograms : 0.001f; }
    void SetFuelDensity(float kilogramsPerLitre) {
        fuelDensity = std::max(kilogramsPerLitre, 0.0f);
    }

    void Drain(float litres) { SetCurrentFuel(currentFuel - litres); }

    void Start() override { Drain(0); }

private:
    float tankCapacity = 50;       ///< Litres.
    float currentFuel = 50;        ///< Litres.
    float tankWeight = 10;         ///< Empty, kg. Only the tuning tools weigh a tank.
    float fuelDensity = 0.73722f;  ///< kg per litre.
};

}  // namespace quib
