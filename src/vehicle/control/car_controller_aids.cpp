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
/// When stability control brakes against a roll. Of the load moved across to the outer wheels (at
/// 1 the inner wheels bear nothing), it begins at the share `onset` and brakes in full at `full`;
/// and only in a turn of at least `leastTurnG`, in g, as in a gentler one a lopsided load comes
/// from the ground.
struct RollLimits {
    float onset;
    float full;
    float leastTurnG;
};
// A truck that grips its hardest in a fast bend moves about three quarters across, and there a
// roll builds up faster than brakes can act, so the control reads the load a moment ahead.
constexpr RollLimits kFastRoll{0.75f, 0.9f, 0.5f};
constexpr float kRollLookAhead = 0.3f;  ///< s.
// A tall truck at full lock may hold a turn with its inner wheels nearly bare for as long as the
// driver likes, and tips only when its body swings on over them. While it does, even a gentle turn
// counts; below the speed at which a slide matters the control acts only then, on the load as it
// is, so that a hard but steady turn stays the driver's.
constexpr RollLimits kSwingRoll{0.8f, 0.95f, 0.25f};
constexpr float kLeastRollRate = 6 * kDegToRad;  ///< Outwards, rad/s.
// A tall truck at full lock tips at little more than 20 km/h, well below the speed from which the
// control watches for a slide, so it watches for a roll from this speed, km/h.
constexpr float kLeastRollKmh = 15;
// Lock taken off while braking in full against a body that swings over, per second.
constexpr float kRollUnsteerRate = 4;
// Of the front tyres' slip angle over its peak. Past the peak they grip the harder as lock comes
// off, so well beyond it the control leaves the lock alone.
constexpr float kMostUnsteeredSlip = 1.5f;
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
    isResistingRoll = isRollingOver = false;
    float maxThrottle = drivetrain->ratio > 0 ? 1 : maxThrottleInReverse;
    if (TCS && isDrivingOn && veloKmh > TCSMinVelocity) maxThrottle = ControlTraction();
    if (ESP && isDrivingOn && veloKmh > std::min(ESPMinVelocity, kLeastRollKmh)) {
        maxThrottle -= ControlStability();
        UnsteerAgainstRoll();
    }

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
    const bool isSliding = veloKmh > ESPMinVelocity && std::abs(slide) > kLeastSlideAngle;
    const float spinBrake = isSliding ? slide * ESPStrength : 0;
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
    const Node& truck = GetNode();
    const float turnG =
        Dot(Cross(body.AngularVelocity(), body.Velocity()), truck.Right()) / -Physics::kGravity.y;
    // Turning right, the load goes to the left wheels.
    const float transfer = (left - right) / (left + right) * Sign(turnG);
    const float rising = (transfer - std::exchange(rollTransfer, transfer)) / Time::fixedStep;
    const float outwardRoll = Dot(body.AngularVelocity(), truck.Forward()) * Sign(turnG);
    // It rolls outwards with most of the load across, or the inner wheels bear next to nothing.
    const bool isSwinging = transfer >= kSwingRoll.onset &&
                            (outwardRoll >= kLeastRollRate || transfer >= kSwingRoll.full);
    const bool isFast = veloKmh > ESPMinVelocity;
    if (!isFast && !isSwinging) return 0;
    const RollLimits& limits = isFast ? kFastRoll : kSwingRoll;
    const float coming = isFast ? transfer + kRollLookAhead * std::max(rising, 0.0f) : transfer;
    const float leastTurnG = isSwinging ? kSwingRoll.leastTurnG : limits.leastTurnG;
    if (std::abs(turnG) < leastTurnG || coming < limits.onset) return 0;
    isRollingOver = isSwinging;
    return -Sign(turnG) * ESPStrength * InverseLerp(limits.onset, limits.full, coming);
}

// Brakes alone do not keep a tall truck thrown into a turn at speed on its wheels: its tyres grip
// on, and the body swings over. So while braking against a roll the control takes lock off, as a
// driver would, and the steering returns to the driver's at its usual pace once the load is back.
// That helps only while the front tyres grip less for less lock.
void CarController::UnsteerAgainstRoll() {
    if (!isResistingRoll || !isRollingOver || steering * slideBrake >= 0) return;
    const float frontSlip = MeanOf(chassis->axles->frontAxle.wheels, &Wheel::lateralSlip);
    if (std::abs(frontSlip) > kMostUnsteeredSlip) return;
    const float share = std::abs(slideBrake) / ESPStrength;
    steering = MoveTowards(steering, 0, Time::fixedStep * kRollUnsteerRate * share);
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
