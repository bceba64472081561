/*
 * Each component here reads the truck's state and poses or lights one part of the model. The brake
 * glow moves in physics steps, the other two follow every rendered frame.
 */
#include "vehicle/parts/accessories.h"

#include "platform/render/material.h"
#include "platform/scene.h"
#include "vehicle/control/car_controller.h"

namespace quib {
namespace {

constexpr float kGlowTime = 0.1f;
constexpr float kProjectorHeight = 8.246965f;

}  // namespace

void BrakeLights::Awake() {
    carController = GetComponentInParent<CarController>();
    if (brakeLights) startValue = brakeLights->Get<float>("_Intensity");
}

void BrakeLights::FixedUpdate() {
    const float wanted = carController && carController->brakeKey ? 1 : 0;
    if (!brakeLights || glow == wanted) return;
    // A full change takes 0.1 s: with steps of 0.02 s the glow moves by 0.2, five times.
    // MoveTowards never overshoots, so the equality test above ends the writes.
    glow = MoveTowards(glow, wanted, Time::fixedStep / kGlowTime);
    brakeLights->Set("_Intensity", startValue + glow);
}

void SteeringWheel::Start() {
    carController = GetComponentInParent<CarController>();
    restAngles = GetNode().LocalEulerAngles();
}

void SteeringWheel::Update() {
    if (!carController) return;
    const float turn = carController->steering * (invertRotation ? -1 : 1) * maxSteeringAngle;
    // Set from the rest angles each time, so no error builds up; a steering of 0.5 turns it 135
    // degrees by default.
    GetNode().SetLocalEulerAngles(restAngles + (rotateAroundY ? kUp : kForward) * turn);
}

void BlobShadowController::Update() {
    const Node& truck = *GetNode().Parent();
    GetNode().SetPose(truck.Position() + kUp * kProjectorHeight,
                      LookRotation(-kUp, truck.Forward()));
}

}  // namespace quib
