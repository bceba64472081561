/// Throws water from those wheels of the player's truck that plough through it. Its emitters are on
/// or under its node, which goes to each wheel in turn.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class ParticleSystem;
class Wheel;

class WaterSplash : public Component {
public:
    Handle<ParticleSystem> drops;
    Handle<ParticleSystem> mist;
    float minSpeed = 1.2f;  ///< Of a tread that throws anything, m/s.
    float fullSpeed = 11;   ///< Of one that throws the most, m/s.

    void FixedUpdate() override;

private:
    void Splash(const Wheel& wheel, Vector3 truckVelocity);

    int steps = 0;
};

}  // namespace quib
