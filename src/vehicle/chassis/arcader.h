/// A helper that makes a fast vehicle easier to hold. The more its worst wheel slides, the more it
/// lowers the centre of mass, turns the body against the slide, and adds grip.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class CarDynamics;

class Arcader : public Component {
public:
    float minVelocity = 35;        ///< It acts above this, km/h.
    float overallStrength = 0.5f;  ///< 0..1.
    float COGHelperStrength = 1;
    float torqueHelperStrength = 1;
    float gripHelperStrength = 1;  ///< Of the grip that comes with speed.

    /// The signed lateral slip of the wheel that slides most.
    float MaxLateralSlip() const;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void Help(float slip, float excessKmh, float strength);

    Handle<CarDynamics> chassis;
};

}  // namespace quib
