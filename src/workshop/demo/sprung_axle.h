/// The suspension of a solid axle body, by the figures in its Axle record: it sets the joint's
/// stops, springs and dampers and the tyres' grip in every step, so they may be tuned on the move.
/// The springs are preloaded with half of the chassis' weight, which rests the axle mid-travel.
#pragma once

#include "platform/scene/component.h"
#include "vehicle/step.h"

namespace quib {

class SprungAxle : public Component {
public:
    FrontOrRear end = FrontOrRear::Front;

    int UpdateOrder() const override { return VehicleOrder::Stops; }
    void FixedUpdate() override;
};

}  // namespace quib
