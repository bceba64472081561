/// A steering wheel on the screen. It turns to face the finger as seen from a pivot below its
/// centre, so that sliding a thumb straight across it steers evenly.
#pragma once

#include "controls/analog/on_screen_controls.h"
#include "platform/curve.h"

namespace quib {

class WheelSteering final : public OnScreenControl, public DragListener {
public:
    float steerRange = 135;  ///< Degrees of the wheel at full lock.
    float steerOffset =
        120;  ///< From the centre down to the pivot, in 640ths of the screen's height.
    Curve steeringCurve =
        Curve::Linear({{-1, -1}, {1, 1}});  ///< From the share of the range to the value.

    float steerAmount = 0;  ///< The value last sent.

    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

private:
    void Steer(float angle, float amount);
};

}  // namespace quib
