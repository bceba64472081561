/// What a car shows of itself while it is being tuned.
#pragma once

#include "platform/render/line_renderer.h"

namespace quib {

/// Speed, gear, revs and the aids' lamps of the car above it. The game's own dashboard serves only
/// the player's truck, inside the driving screen.
class DemoDashboard : public Component {
public:
    bool showGUIDashboard = true;

    void OnGUI() override;
};

/// The force of the ground on the wheel of its node, as a line from the contact patch.
class WheelForceLine : public LineRenderer {
public:
    WheelForceLine();

    void LateUpdate() override;
};

}  // namespace quib
