/// Dials that turn their own node, within its parent, with the player's truck.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class Drivetrain;
class UIRect;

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

/// Keeps its node at the right of the target, looking at it. With a frame, the camera on the node
/// draws into the frame's place on the screen, and only while the frame shows.
class InclinometerCamera final : public Component {
public:
    Handle<Node> target;
    Handle<UIRect> frame;  ///< A piece of the HUD; none for a camera placed by hand.

    void Update() override;

private:
    void FitToFrame();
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
