/// Dials that turn their own node, within its parent, with the player's truck.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class Drivetrain;

/// Turns about Y by the truck's heading.
class Compass final : public Component {
public:
    void Update() override;
};

/// Turns about X by twice the truck's pitch.
class Inclinometer final : public Component {
public:
    void Update() override;
};

/// Keeps its node at the right of the target, looking at it.
class InclinometerCamera final : public Component {
public:
    Handle<Node> target;

    void Update() override;
};

/// The needle of a rev counter in the cab.
class Tach3D final : public Component {
public:
    Handle<Drivetrain> drivetrain;
    Handle<Node> tachoMeterNeedleNode;
    float tachoMeterNeedleAngle = 0;  ///< At rest, degrees.
    float RPMFactor = 0;              ///< Degrees per 10 rpm.

    void Update() override;
};

}  // namespace quib
