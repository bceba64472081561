/// Which wheels a vehicle has, by axle, and the settings that the wheels of an axle share.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "vehicle/wheel/tire_parameters.h"

namespace quib {

class Wheel;

struct Axle {
    Handle<Wheel> leftWheel;
    Handle<Wheel> rightWheel;
    float brakeFrictionTorque = 1500;   ///< N·m, before the chassis' balance.
    float handbrakeFrictionTorque = 0;  ///< Likewise.
    float maxSteeringAngle = 0;         ///< Degrees.
    float camber = 0;                   ///< Degrees, -10..10.
    float oldCamber = 0;                ///< As last handed to the wheels.
    float deltaCamber = 0;              ///< The change then, degrees.
    float caster = 0;
    Tires tires = Tires::competition_front;
    float tiresPressure = 800;  ///< kPa.

    // For the workshop's cars and their setup files. A truck has these from its configuration.
    float suspensionTravel = 0.2f;   ///< From stop to stop, m.
    float suspensionRate = 20000;    ///< For each wheel, N/m.
    float bumpRate = 4000;           ///< For each wheel, N·s/m.
    float reboundRate = 4000;        ///< Likewise.
    float fastBumpFactor = 0.3f;     ///< The share of the rate that is left in a fast stroke.
    float fastReboundFactor = 0.3f;  ///< Likewise.
    float antiRollBarRate = 10000;   ///< N per metre that one wheel is above the other.
    float forwardGripFactor = 1;
    float sidewaysGripFactor = 1;
    float optimalTiresPressure = 800;  ///< kPa.

    std::vector<Handle<Wheel>> wheels;  ///< Those of the two that are there, left first.
    bool powered = false;
};

class Axles : public Component {
public:
    Axle frontAxle;
    Axle rearAxle;
    std::vector<Axle> otherAxles;

    std::vector<Handle<Wheel>> allWheels;  ///< Front, rear, then the others.

    /// Builds the lists, and tells the four corner wheels where they are.
    void SetWheels();
    /// Front, rear, then the others.
    void ForEachAxle(const std::function<void(Axle&)>& visit);

    void Awake() override { SetWheels(); }
    void Start() override { CheckWheels(); }

private:
    void CheckWheels() const;
};

/// The mean of one of the wheels' figures; 0 without wheels.
float MeanOf(const std::vector<Handle<Wheel>>& wheels, float Wheel::* figure);

}  // namespace quib
