/*
 * Works out the force of the selected liquid on one wheel at a time and applies it to the body
 * that carries the wheel. The layer picks the settings, which then hold for the calls that follow
 * until another type is chosen. The force is a drag against the velocity plus a random kick,
 * halved while the selected truck's winch is placed.
 */
#include "world/liquids/liquid_force_manager.h"

#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

bool IsPlayerWinching() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    return truck && truck->winch && truck->winch->isPlaced;
}

}  // namespace

void LiquidForceManager::AddLiquidForce(const Wader& wheel, float depth) const {
    const LiquidForce& liquid = currentLiquidForce;
    const Vector3 velocity = wheel.body.Velocity();
    const float speed = Length(velocity);
    if (speed <= liquid.minBodyVelocity) return;

    const float diameter = 2 * wheel.radius;
    const float breadth = 0.25f * wheel.width / diameter;
    Vector3 kick =
        Random::Shared().InsideUnitSphere() * breadth * speed * liquid.randomDirectionChange;
    // A kick that would push the body onwards is dropped.
    if (Dot(kick, velocity) > 0) kick = kZero;
    // The added 1 leaves some drag at depth 0; at depth 1 the drag is four times as strong.
    const Vector3 drag = -velocity * Square(depth + 1) / diameter * breadth * liquid.constantForce;

    Vector3 force = (kick + drag) * wheel.massScale * Time::fixedStep;
    force.y *= upForceMultiplier;
    wheel.body.AddForceAtPosition(IsPlayerWinching() ? force / 2.0f : force, wheel.position);
}

void LiquidForceManager::AddLiquidForceSubmerged(const Wader& wheel, float depth) const {
    AddLiquidForce(wheel, depth * currentLiquidForce.bodyMultiplier);
}

void LiquidForceManager::SetCurrentLiquidForce(int layer) {
    const bool isLiquid = layer >= Layer::ThinMud && layer <= Layer::ClearWater;
    const auto type =
        isLiquid ? static_cast<LiquidForceType>(layer - Layer::ThinMud) : LiquidForceType::ThickMud;
    if (type == currentLiquidForce.type) return;
    for (const LiquidForce& liquid : liquids) {
        // Without an entry for the type, the former liquid stays in force.
        if (liquid.type == type) currentLiquidForce = liquid;
    }
}

}  // namespace quib
