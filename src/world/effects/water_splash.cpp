/*
 * On each physics step goes through the wheels of the selected truck, and for those that are fast
 * enough and at a water surface moves the shared node there and emits one drop particle, with mist
 * on every fourth step.
 */
#include "world/effects/water_splash.h"

#include "platform/render/particle_system.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

// Thick mud throws the wheels' own clods instead.
constexpr LayerMask kWaters = MaskOf(Layer::ClearWater);
constexpr float kDeepest = 1;  // A hub that is further under than this stirs nothing up, m.
constexpr int kStepsPerMist = 4;

}  // namespace

void WaterSplash::FixedUpdate() {
    const auto master = TruckMainMaster::Instance();
    if (!master || !master->selectedTruck) return;
    ++steps;
    const TruckMainSlave& truck = *master->selectedTruck;
    for (const Handle<Wheel>& wheel : truck.axles->allWheels) {
        Splash(*wheel, truck.body->Velocity());
    }
}

void WaterSplash::Splash(const Wheel& wheel, Vector3 truckVelocity) {
    // Taking the greater of the two lets a wheel that spins on the spot splash as well as a locked
    // one that slides.
    const float speed = std::max(std::abs(wheel.wheelTireVelo), Length(truckVelocity));
    if (speed < minSpeed) return;
    const Node& hub = wheel.GetNode();
    // The ray starts 1 m above the hub and ends at the tread's lowest point: with a radius of 0.5
    // it is 1.5 m long.
    const auto surface =
        Physics::Raycast(hub.Position() + kUp * kDeepest, -kUp, kDeepest + wheel.radius, kWaters);
    if (!surface) return;

    // At 5.5 of 11 m/s vigour is 0.5, and drops start at 3.75.
    const float vigour = InverseLerp(0, fullSpeed, speed);
    const Vector3 outward = wheel.IsRight() ? hub.Right() : -hub.Right();
    GetNode().SetPose(surface->point + outward * wheel.width, LookRotation(kUp + outward * 0.7f));
    drops->carriedVelocity = mist->carriedVelocity = truckVelocity * 0.5f;
    drops->startSpeed = Lerp(1.5f, 6, vigour);
    drops->startSize = Lerp(0.25f, 0.6f, vigour);
    drops->Emit(1);
    mist->startSpeed = Lerp(0.3f, 2.5f, vigour);
    mist->startSize = Lerp(0.5f, 1, vigour);
    // The count rises once per step, not per wheel, so all the splashing wheels give mist in the
    // same step.
    if (steps % kStepsPerMist == 0) mist->Emit(1);
}

}  // namespace quib
