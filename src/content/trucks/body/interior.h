/// The inside of the cab, laid out around the driver.
#pragma once

#include "content/trucks/body/hull.h"

namespace quib {

struct Interior {
    /// How far the top of the steering wheel leans forward, degrees.
    static constexpr float kColumnTilt = 22;
    static constexpr float kWheelRadius = 0.17f;
    static constexpr float kGaugeSweep = 240;  ///< Degrees.

    Vector3 hip;  ///< The driver's, who sits on the left.
    Vector3 eye;
    Vector3 wheel;  ///< The middle of the steering wheel.
    Vector3 revCounter;

    explicit Interior(const Hull& hull);

    /// Seats, dashboard and levers.
    Shape Build(const Hull& hull) const;
    /// Around the origin, turning about Z.
    static Shape SteeringWheel();
    static Shape RevNeedle();
};

}  // namespace quib
