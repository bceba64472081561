// The configurator's three ladders: power, traction and brakes.
#include "garage/cart/purchase_manager.h"
#include "objectives/money_manager.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

/// A ladder whose total cost is this much is priced as the money table stands.
constexpr float kTableCost = 300000;

// What the traction value is multiplied by.
constexpr float kFrontGrip = 1.2f;
// Used both forwards and sideways, for rear wheels that get full traction. The two factors below
// are for the other rear wheels.
constexpr float kFullRearGrip = 1.4f;
constexpr float kRearForwardGrip = 1.1166f;
constexpr float kRearSidewaysGrip = 1.075f;

/// Moves to the new level, and returns the ladder's value there.
float Climb(int& level, int increment, bool isFromSave, float start, float end) {
    // From a save, increment is the level itself; otherwise it is a step from the current level.
    // The clamp stops steps at either end of the ladder.
    level = std::clamp(isFromSave ? increment : level + increment, 1, kPowertrainLevels);
    // Above level 1, each level adds an equal share of the range, so that the top level reaches
    // end.
    return isFromSave && level == 1 ? start : start + (end - start) / kPowertrainLevels * level;
}

// Levels count from 1, but the price table and the cart count from 0. The table price is scaled by
// the ladder's total cost and rounded up: a total of 150000 halves a price of 1001 to 500.5, which
// is offered as 501.
void Offer(CartPurchaseType kind, int level, int totalCost) {
    const float price = MoneyManager::values.at(level - 1);
    PurchaseManager::SelectUpgrade(kind, level - 1, CeilToInt(totalCost / kTableCost * price));
}

void SetGrip(Wheel& wheel, float forward, float sideways) {
    wheel.forwardGripFactor = forward;
    wheel.sidewaysGripFactor = sideways;
    // Comes last, so that the recalculation sees both new factors.
    wheel.CalculateIdealSlipRatioIdealSlipAngle();
}

}  // namespace

// The saved numbers are passed as levels and not as steps, and nothing is put into the cart.
void TruckMainMaster::SetPowertrainOption(TruckMainSlave& truck, CurrentPowertrainOption option) {
    Power(truck, option.power, true);
    Traction(truck, option.traction, true);
    Brakes(truck, option.brakes, true);
}

void TruckMainMaster::Power(TruckMainSlave& truck, int increment, bool isFromSave) {
    const PowertrainOptions& range = truck.powertrainOptions;
    // A reference, so Climb's change is stored in the current option, which GetPowertrainOption
    // writes out.
    int& level = currentPowertrainOption.power;
    const float power = Climb(level, increment, isFromSave, range.powerStart, range.powerEnd);
    // The ratio pulls the two apart: a power of 400 with a ratio of 2 gives a maxPower of 800 and
    // a maxTorque of 200. It must not be 0.
    truck.drivetrain->maxPower = power * range.powerToTorqueRatio;
    truck.drivetrain->maxTorque = power / range.powerToTorqueRatio;
    if (!isFromSave) Offer(CartPurchaseType::Power, level, range.powerTotalCost);
}

void TruckMainMaster::Traction(TruckMainSlave& truck, int increment, bool isFromSave) {
    const PowertrainOptions& range = truck.powertrainOptions;
    int& level = currentPowertrainOption.traction;
    const float grip = Climb(level, increment, isFromSave, range.tractionStart, range.tractionEnd);
    for (const Handle<Wheel>& wheel : truck.axles->frontAxle.wheels) {
        SetGrip(*wheel, grip * kFrontGrip, grip * kFrontGrip);
    }
    // With a grip of 1, a full-traction wheel gets 1.4 both ways and another 1.1166 forwards and
    // 1.075 sideways, while the front wheels get 1.2.
    for (const Handle<Wheel>& wheel : truck.axles->rearAxle.wheels) {
        const bool isFull = wheel->getsFullTraction;
        SetGrip(*wheel, grip * (isFull ? kFullRearGrip : kRearForwardGrip),
                grip * (isFull ? kFullRearGrip : kRearSidewaysGrip));
    }
    if (!isFromSave) Offer(CartPurchaseType::Traction, level, range.tractionTotalCost);
}

void TruckMainMaster::Brakes(TruckMainSlave& truck, int increment, bool isFromSave) {
    const PowertrainOptions& range = truck.powertrainOptions;
    int& level = currentPowertrainOption.brakes;
    const float torque = Climb(level, increment, isFromSave, range.brakesStart, range.brakesEnd);
    truck.axles->frontAxle.brakeFrictionTorque = truck.axles->rearAxle.brakeFrictionTorque = torque;
    // Called once both axles hold the new torque.
    truck.carDynamics->SetBrakes();
    if (!isFromSave) Offer(CartPurchaseType::Brakes, level, range.brakesTotalCost);
}

std::string TruckMainMaster::GetPowertrainOption() const {
    // Bound by position, so these names must follow the order of the fields in
    // CurrentPowertrainOption.
    const auto& [power, traction, brakes] = currentPowertrainOption;
    return fmt::format("{},{},{}", power, traction, brakes);
}

}  // namespace quib
