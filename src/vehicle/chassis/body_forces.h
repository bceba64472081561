/// Small components that each push a vehicle's body in one way.
#pragma once

#include "platform/physics.h"

namespace quib {

class CarDynamics;

/// Rolls the body by the difference between the loads on its left and its right wheels. A negative
/// strength resists the lean, and a positive one adds to it.
class Antirollbar : public Component {
public:
    float rollbarStrength = 0;  ///< N·m·s of roll each step per N of difference.

    void Start() override;
    void FixedUpdate() override;

private:
    Handle<CarDynamics> chassis;
};

class AerodynamicResistance : public Component {
public:
    float Cx = 0.3f;      ///< The drag coefficient.
    float Area = 1.858f;  ///< Seen from the front, m².

    float dragForce = 0;  ///< N.

    void Start() override;
    void FixedUpdate() override;

private:
    Handle<CarDynamics> chassis;
};

/// Presses the nearest body above it down and back, along its own node's axes.
class Wing : public Component {
public:
    float dragCoefficient = 0.05f;
    int angleOfAttack = 1;  ///< Down force over drag.
    float area = 1;         ///< m².

    float downForce = 0;  ///< N.
    float dragForce = 0;  ///< N.

    void Start() override;
    void FixedUpdate() override;

private:
    Handle<Rigidbody> body;
    Handle<CarDynamics> chassis;
};

/// Knocks each side of its body upwards in about one frame in fifteen.
class RoadPhysicsNoise : public Component {
public:
    float winchForce = 1;  ///< The size of a knock.
    ForceMode forceMode = ForceMode::Force;

    void Update() override;
};

}  // namespace quib
