/// The friction plate between engine and gearbox. Each step it passes the impulse that would bring
/// both sides to one speed, as far as its capacity allows.
#pragma once

#include "platform/clock.h"
#include "platform/maths.h"

namespace quib {

struct Clutch {
    /// One side of the clutch, as the engine sees it.
    struct Shaft {
        float speed;    ///< rad/s.
        float inertia;  ///< kg·m².
        float impulse;  ///< What else acts on it in this step, N·m·s.
    };

    float maxTorque = 4000;  ///< Capacity when fully engaged, N·m.

    float position = 0;   ///< 0 is open, and 1 fully engaged.
    float speedDiff = 0;  ///< Engine spin minus driveshaft spin in the last step, rad/s.

    /// What the engine loses and the driveshaft gains, N·m·s.
    float GetDragImpulse(const Shaft& engine, const Shaft& drive) {
        speedDiff = engine.speed - drive.speed;
        const float wanted = (drive.inertia * engine.impulse - engine.inertia * drive.impulse +
                              speedDiff * drive.inertia * engine.inertia) /
                             (drive.inertia + engine.inertia);
        const float limit = position * maxTorque * Time::fixedStep;
        return Clamp(wanted, -limit, limit);
    }
};

}  // namespace quib
