// The inputs, and what they mean.
#include "vehicle/control/car_controller.h"

#include "platform/input.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/driver_actions.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kStandstill = 0.5f;  ///< Below this the brake pedal selects reverse, m/s.
constexpr float kTiltFollowRate = 5;
constexpr float kSteeringPerG = 2;

}  // namespace

float CarController::InputShape::Apply(float input) const {
    if (normalize) input = (input + 1) / 2;
    return exponential ? Square(input) : input;
}

CarController::CarController() = default;

CarController::~CarController() = default;

void CarController::Awake() {
    netView = GetComponent<NetworkView>();
    chassis = GetComponent<CarDynamics>();
    drivetrain = GetComponent<Drivetrain>();
    winch = GetNode().GetComponentInChildren<Winch>(Search::All);
}

bool CarController::IsOwner() const {
    return netView && netView->IsMine();
}

void CarController::OnEnable() {
    if (IsOwner()) actions = std::make_unique<DriverActions>(*this);
}

void CarController::OnDisable() {
    actions.reset();
    // Nobody will hear the pedals being let go, and the cooldown's routine may die with the node.
    steerInput = throttleInput = brakeInput = 0;
    isResetCoolingDown = false;
}

void CarController::OnApplicationFocus(bool hasFocus) {
    Input::isAccelerometerEnabled = hasFocus;
}

void CarController::Update() {
    if (!actions) return;
    actions->Update();
    if (useAccelerometer) SteerByTilt();
    ApplyHolds();
    ChooseDirection();
}

void CarController::SteerByTilt() {
    tilt = Lerp(tilt, Input::Acceleration().x, kTiltFollowRate * Time::Delta());
    steerInput = Clamp(kSteeringPerG * tilt, -1, 1);
}

void CarController::ApplyHolds() {
    const bool isInGarage = MainMenuButtons::IsGarageOpen();
    handbrakeInput = isInGarage || actions->IsHandbrakeOn() ? 1 : 0;
    const bool isClutchHeld = isInGarage || isClutchHeldByGame;
    if (std::exchange(wasClutchHeldByGame, isClutchHeld) || isClutchHeld)
        clutchInput = isClutchHeld;
}

void CarController::ChooseDirection() {
    if (!drivetrain->automatic || !drivetrain->autoReverse) {
        reverse = drivetrain->gear == drivetrain->firstReverse;
        return;
    }
    if (throttleShape.Apply(throttleInput) > 0) {
        // With both pedals down the throttle picks the gear, and the brake holds the truck.
        if (drivetrain->gear < drivetrain->first) ShiftByPedal(drivetrain->first);
        reverse = false;
    } else if (brakesShape.Apply(brakeInput) > 0 && velo <= kStandstill) {
        // The gearbox takes no request during a change, and the pedal would drive a forward gear.
        if (drivetrain->changingGear) return;
        if (drivetrain->gear != drivetrain->firstReverse) ShiftByPedal(drivetrain->firstReverse);
        reverse = true;
    }
}

void CarController::ShiftByPedal(int gear) {
    drivetrain->Shift(gear);
    drivetrain->DisarmAutomatic();
}

bool CarController::IsBrakeTheThrottle() const {
    return reverse && drivetrain->automatic && drivetrain->autoReverse;
}

float CarController::WantedThrottle() const {
    return IsBrakeTheThrottle() ? brakesShape.Apply(brakeInput)
                                : throttleShape.Apply(throttleInput);
}

float CarController::WantedBrake() const {
    return IsBrakeTheThrottle() ? 0 : brakesShape.Apply(brakeInput);
}

// The raw pedals: each copy shapes and smooths them in its own physics step.
void CarController::OnNetSerializeView(NetStream& stream) {
    if (!shouldWrite) return;
    float values[] = {steerInput, throttleInput, brakeInput};
    for (float& value : values) stream.Serialize(value);
    if (stream.IsWriting()) return;
    steerInput = Clamp(values[0], -1, 1);
    throttleInput = Clamp01(values[1]);
    brakeInput = Clamp01(values[2]);
}

}  // namespace quib
