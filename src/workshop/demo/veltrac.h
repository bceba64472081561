/// The default car: two boxes on four wheels, with the parts' own default settings. It needs no
/// description and no configurator.
#pragma once

#include "platform/color.h"
#include "platform/scene/node.h"

namespace quib {

class Veltrac {
public:
    /// From its origin down to the ground, m.
    static constexpr float kRideHeight = 0.44f;

    /// A new top node at the origin, ready to be driven.
    static Node& CreateNewCar();
    /// `car` must still be asleep.
    static void Build(Node& car, Color paint);
};

}  // namespace quib
