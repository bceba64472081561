// The step: from the inputs, through the smoothing and the aids, to wheels and drivetrain.
#include "platform/physics.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kLeastRearSlide = 0.1f;   ///< m/s.
constexpr float kLeastSlideAngle = 0.1f;  ///< rad.
// Of the load moved across to the outer wheels, the share at which stability control begins to
// brake against a roll, and the share at which it brakes in full; at 1 the inner wheels bear
// nothing. A truck that grips its hardest in a bend moves about three quarters across.
constexpr float kRollOnset = 0.75f;
constexpr float kRollFull = 0.9f;
// A roll builds up faster than brakes can act, so the control looks this far ahead, s.
constexpr float kRollLookAhead = 0.3f;
// In g. No truck tips in a gentler turn, and its lopsided load there comes from the ground.
constexpr float kLeastTurnG = 0.5f;
constexpr float kSteeringDamping = 0.8f;  ///< The share of an assisted change that is taken back.

float Follow(float value, float target, float riseTime, float fallTime) {
    return MoveTowards(value, target, Time::fixedStep / (target > value ? riseTime : fallTime));
}

}  // namespace

void CarController::FixedUpdate() {
    velo = chassis->velo;
    veloKmh = velo * kKmhPerMs;
    const bool isDrivingOn = drivetrain->ratio > 0 && drivetrain->OnGround();
    const float rearSlide = chassis->LateralSlipVeloRearWheels();
    const bool isCounterSteering =
        std::abs(rearSlide) >= kLeastRearSlide && rearSlide * steering > 0;

    SmoothInputs(isCounterSteering);
    if (steerAssistance && drivetrain->ratio > 0 && veloKmh > SteerAssistanceMinVelocity &&
        (!isCounterSteering || steerInput == 0)) {
        AssistSteering();
    } else {
        steerTimer = 0;
    }
    steering = Clamp(steering, -1, 1);

    TCSTriggered = ESPTriggered = false;
    slideBrake = 0;
    isResistingRoll = false;
    float maxThrottle = drivetrain->ratio > 0 ? 1 : maxThrottleInReverse;
    if (TCS && isDrivingOn && veloKmh > TCSMinVelocity) maxThrottle = ControlTraction();
    if (ESP && isDrivingOn && veloKmh > ESPMinVelocity) maxThrottle -= ControlStability();

    if (drivetrain->revLimiterTriggered) {
        throttle = 0;
    } else if (drivetrain->revLimiterReleased) {
        throttle = WantedThrottle();
    } else {
        throttle = std::max(std::min(throttle, maxThrottle), drivetrain->idlethrottle);
    }
    drivetrain->throttle = throttle;
    drivetrain->startEngine = startEngineInput;
    if (ClutchPedal() != 0) drivetrain->clutch.position = 1 - ClutchPedal();

    BrakeWheels();
    KeepAwake();
}

void CarController::SmoothInputs(bool isCounterSteering) {
    brakeKey = WantedBrake() > 0;
    if (!smoothInput) {
        steering = steerInput;
        throttle = WantedThrottle();
        brake = Clamp01(WantedBrake());
        return;
    }
    float lockTime = steerInput == 0 ? steerReleaseTime + veloSteerReleaseTime * velo
                                     : steerTime + veloSteerTime * velo;
    if (isCounterSteering) {
        lockTime /= 1 + steerCorrectionFactor * std::abs(std::abs(steering) - std::abs(steerInput));
    }
    steering = Follow(steering, steerInput, lockTime, lockTime);

    const bool isShifting = drivetrain->automatic && drivetrain->changingGear;
    throttle =
        Follow(throttle, isShifting ? 0 : WantedThrottle(), throttleTime, throttleReleaseTime);
    brake = Follow(brake, Clamp01(WantedBrake()), brakesTime, brakesReleaseTime);
}

void CarController::AssistSteering() {
    const float slip = MeanOf(chassis->axles->allWheels, &Wheel::lateralSlip);
    steerTimer += Time::fixedStep;
    const float maxSteer = Lerp(1, std::max(1 - std::abs(slip), -1.0f), steerTimer);
    // Beyond the tyres' limit it steers into the slide.
    const float assisted =
        maxSteer > 0 ? Clamp(steering, -maxSteer, maxSteer) : Sign(slip) * maxSteer * 0.5f;
    steering = Lerp(assisted, steering, kSteeringDamping);
}

float CarController::ControlTraction() {
    if (drivetrain->clutch.position < 0.9f || throttle <= drivetrain->idlethrottle) return 1;
    float worst = 0;
    for (const Handle<Wheel>& wheel : chassis->axles->allWheels) {
        worst = std::max({worst, wheel->longitudinalSlip, 1.5f * std::abs(wheel->lateralSlip)});
    }
    const float limit = Clamp01(2 - externalTCSThreshold - worst * (1 - TCSAllowedSlip));
    TCSTriggered = limit <= 0.9f;
    return TCSTriggered ? limit : 1;
}

float CarController::ControlStability() {
    if (velo <= 1) return 0;
    const Node& truck = GetNode();
    const Vector3 heading = Normalize(ProjectOnPlane(chassis->body->Velocity(), truck.Up()));
    const float slide = std::asin(Clamp(Dot(heading, truck.Right()), -1, 1));
    const float spinBrake = std::abs(slide) > kLeastSlideAngle ? slide * ESPStrength : 0;
    const float rollBrake = ResistRoll();
    isResistingRoll = std::abs(rollBrake) > std::abs(spinBrake);
    slideBrake = isResistingRoll ? rollBrake : spinBrake;
    ESPTriggered = slideBrake != 0;
    return std::abs(slideBrake);
}

// A tall truck in a hard turn lifts its inner wheels long before it slides, so the slide alone
// never warns of a roll. As the load moves, or is about to move, onto the outer wheels, both outer
// wheels are braked, which slows the truck and widens its line until the inner wheels bear again.
float CarController::ResistRoll() {
    float left = 0, right = 0;
    for (const Handle<Wheel>& wheel : chassis->axles->allWheels) {
        if (wheel->onGroundDown) (wheel->IsRight() ? right : left) += wheel->normalForce;
    }
    if (left + right <= 0) return 0;
    const Rigidbody& body = *chassis->body;
    const float turnG = Dot(Cross(body.AngularVelocity(), body.Velocity()), GetNode().Right()) /
                        -Physics::kGravity.y;
    // Turning right, the load goes to the left wheels.
    const float transfer = (left - right) / (left + right) * Sign(turnG);
    const float rising = (transfer - std::exchange(rollTransfer, transfer)) / Time::fixedStep;
    const float coming = transfer + kRollLookAhead * std::max(rising, 0.0f);
    if (std::abs(turnG) < kLeastTurnG || coming < kRollOnset) return 0;
    return -Sign(turnG) * ESPStrength * InverseLerp(kRollOnset, kRollFull, coming);
}

void CarController::BrakeWheels() {
    const bool isAbsOn = ABS && brake > 0 && veloKmh > ABSMinVelocity && drivetrain->OnGround();
    ABSTriggered = false;
    for (const Handle<Wheel>& wheel : chassis->axles->allWheels) {
        const bool isLocking = isAbsOn && wheel->longitudinalSlip * (1 - ABSAllowedSlip) <= -1;
        const bool isOutside =
            (wheel->IsFront() || isResistingRoll) && wheel->IsRight() == (slideBrake > 0);
        wheel->brake = isLocking ? 0 : Clamp01(brake + (isOutside ? std::abs(slideBrake) : 0));
        wheel->handbrake = handbrakeInput;
        wheel->steering = steering;
        ABSTriggered |= isLocking;
    }
}

// The wheels' own holds let a parked truck creep, so it stays put by falling asleep. In the garage
// it must go on answering to changes of its springs and wheels.
void CarController::KeepAwake() {
    const bool isParked = (handbrakeInput != 0 || brakeKey) && WantedThrottle() == 0 &&
                          !(winch && winch->isPlaced) && !MainMenuButtons::IsGarageOpen();
    if (!isParked) chassis->body->WakeUp();
}

}  // namespace quib
