/// How the parts of a vehicle share a physics step. Each reads what the earlier ones have just
/// written, and what the later ones wrote a step ago.
#pragma once

#include "platform/clock.h"
#include "truck/truck_options.h"

namespace quib {

struct VehicleOrder {
    enum : int { Stops = -50, Chassis, Controller, Drivetrain, Wheels };
};

inline constexpr float kKmhPerMs = 3.6f;

/// The step's length over the 0.02 s for which the vehicle's rates were chosen.
inline float RelativeStep() {
    return Time::fixedStep / 0.02f;
}

/// Wheels and stops wait until the configurator has hung the player's wheels on this end. In a
/// scene without a configurator there is nothing to wait for.
bool IsSuspensionLoaded(FrontOrRear end);

}  // namespace quib
