/*
 * Each physics step finds the worst lateral slip and the speed above the threshold, and turns them
 * into three aids through Help. Help writes to the chassis' centre of mass and body and to the
 * wheels, which keep the grip figures until the next call. For that reason it is also called with
 * zeros, to take the aids away.
 */
#include "vehicle/chassis/arcader.h"

#include "platform/scene.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kMaxLowering = 0.35f;    ///< m.
constexpr float kTorquePerSlip = 10000;  ///< N·m, beyond the peak of grip.
constexpr float kGripPerKmh = 0.0015f;

}  // namespace

void Arcader::Start() {
    chassis = GetComponent<CarDynamics>();
    for (float* strength : {&COGHelperStrength, &torqueHelperStrength, &gripHelperStrength}) {
        *strength = std::max(*strength, 0.0f);
    }
}

// Keeps the sign, which tells Help which way to turn: slips of 0.4, -1.2 and 0.9 give -1.2.
// Without wheels it is 0.
float Arcader::MaxLateralSlip() const {
    float worst = 0;
    for (const Handle<Wheel>& wheel : chassis->axles->allWheels) {
        if (std::abs(wheel->lateralSlip) > std::abs(worst)) worst = wheel->lateralSlip;
    }
    return worst;
}

void Arcader::FixedUpdate() {
    const float excessKmh = chassis->velo * kKmhPerMs - minVelocity;
    // At or below the threshold Help still runs, with strength 0, so the centre of mass returns to
    // rest and the extra grip goes.
    Help(MaxLateralSlip(), excessKmh, excessKmh > 0 ? Clamp01(overallStrength) : 0);
}

void Arcader::OnDisable() {
    // The component can be disabled before Start has found the chassis.
    if (chassis && chassis->axles) Help(0, 0, 0);
}

// With slip -1.4, 65 km/h of excess, strength 0.5 and helpers at 1, sliding is 0.5, the centre
// drops 0.175 m, the torque is 2000 N·m about up, and gripVelo is about 0.049.
void Arcader::Help(float slip, float excessKmh, float strength) {
    const float sliding = Clamp01(std::abs(slip)) * strength;
    if (chassis->centerOfMass) {
        const float lowering = COGHelperStrength * sliding * kMaxLowering;
        // Measured from the resting position, so the lowering doesn't build up from step to step.
        chassis->centerOfMass->SetLocalPosition(chassis->restingCenterOfMass - kUp * lowering);
    }
    if (const float beyondPeak = std::abs(slip) - 1; beyondPeak > 0) {
        const float torque = torqueHelperStrength * beyondPeak * kTorquePerSlip * strength;
        chassis->body->AddTorque(-GetNode().Up() * Sign(slip) * torque);
    }
    for (const Handle<Wheel>& wheel : chassis->axles->allWheels) {
        if (!wheel) continue;  // The vehicle is being destroyed.
        wheel->gripSlip = sliding;
        wheel->gripVelo = gripHelperStrength * excessKmh * kGripPerKmh * strength;
    }
}

}  // namespace quib
