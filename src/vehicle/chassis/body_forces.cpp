/*
 * Each component finds its body or chassis in Start and then pushes the body from its own update.
 * The antiroll bar works from wheel loads, while the drag and the wing work from the square of the
 * speed and the chassis' air density. The noise needs no chassis and runs per frame, not per
 * physics step.
 */
#include "vehicle/chassis/body_forces.h"

#include "platform/scene.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace quib {

void Antirollbar::Start() {
    chassis = GetComponentInParent<CarDynamics>();
}

void Antirollbar::FixedUpdate() {
    // Needs both wheels of the axle to be set.
    const auto leftSurplus = [](const Axle& axle) {
        return axle.leftWheel->normalForce - axle.rightWheel->normalForce;
    };
    const float surplus =
        leftSurplus(chassis->axles->frontAxle) + leftSurplus(chassis->axles->rearAxle);
    // Loads of 11000 N on the left and 9000 N on the right with a strength of -0.1 give -200 N·m·s
    // about the forward axis. As an impulse it isn't scaled by the step's length.
    chassis->body->AddTorque(chassis->GetNode().Forward() * surplus * rollbarStrength,
                             ForceMode::Impulse);
}

void AerodynamicResistance::Start() {
    chassis = GetComponent<CarDynamics>();
}

void AerodynamicResistance::FixedUpdate() {
    const Vector3 velocity = chassis->body->Velocity();
    const float speedSquared = SqrLength(velocity);
    // With the default figures, 20 m/s and an air density of 1.2 give about 134 N.
    dragForce = speedSquared > 0.001f ? 0.5f * Cx * Area * chassis->airDensity * speedSquared : 0;
    chassis->body->AddForce(-Normalize(velocity) * dragForce);
}

void Wing::Start() {
    body = GetComponentInParent<Rigidbody>();
    chassis = GetComponentInParent<CarDynamics>();
}

void Wing::FixedUpdate() {
    if (!body) return;
    // Only level speed counts, so a falling vehicle gets no force from the drop itself.
    const float speedSquared = SqrLength(ProjectOnPlane(body->Velocity(), kUp));
    if (speedSquared <= 0.1f) return;
    dragForce = 0.5f * dragCoefficient * area * chassis->airDensity * speedSquared;
    // The angle is used as a plain multiplier: 2 makes the down force twice the drag.
    downForce = dragForce * angleOfAttack;
    const Node& wing = GetNode();
    // Acts at the wing's own position, so a wing away from the centre of mass also pitches the
    // body.
    body->AddForceAtPosition(-wing.Up() * downForce - wing.Forward() * dragForce, wing.Position());
}

void RoadPhysicsNoise::Update() {
    for (const float side : {1.0f, -1.0f}) {
        // Each side draws for itself, so both are knocked together in about one frame in 225.
        if (!Random::Shared().Chance(1.0f / 15)) continue;
        GetComponent<Rigidbody>()->AddForceAtPosition(
            kUp * winchForce, GetNode().Position() + GetNode().Right() * side, forceMode);
    }
}

}  // namespace quib
