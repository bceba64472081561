// What passes between a tyre and the ground that it touches.
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kMaxCurveLoad = 20;  ///< kN. Beyond it, load counts as grip.
constexpr float kMaxSlipRatio = 1.5f;
constexpr float kMaxSlipAngle = 45;
constexpr float kMaxInclination = 15;
constexpr float kLongitudinalRelaxation = 0.35f;  ///< The distance over which slip builds up, m.
constexpr float kLateralRelaxation = 0.5f;
constexpr float kSpinDamping = 0.85f;  ///< The share of a step's change of spin that is dropped.
// A wheel that lands, or whose brake lets go, at speed lags the ground by far more than a step of
// grip can make up without running past it.
constexpr float kFarBehind = 0.1f;      ///< Of the ground's speed.
constexpr float kPaceSpeed = 8;         ///< m/s.
constexpr float kRollingSettle = 0.3f;  ///< s.

// Slip needs motion, so a truck that is nearly still is held on a slope by forces of its own.
constexpr float kLateralHoldSpeed = 2;
constexpr float kBrakedHoldSpeed = 1;
constexpr float kLateralHoldGain = 5;
constexpr float kLongitudinalHoldGain = 3;

float ClampSize(float value, float limit) {
    return Clamp(value, -limit, limit);
}

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

}  // namespace

void Wheel::StandOnGround(const Hub& hub, float frictionTorque) {
    rimScraping = tirePuncture;
    normalForce = TireForce(hub);
    const Vector3 across = hub.steeredRight - groundNormal * Dot(hub.steeredRight, groundNormal);
    Vector3 force = RoadForce(hub, across) + normalForce * groundNormal;

    const float roadTorqueImpulse = Fx * rollingRadius * Time::fixedStep;
    wheelImpulse = CalcWheelImpulse(frictionTorque, roadTorqueImpulse);
    angularVelocity = Lerp(SpinAfter(lockingTorqueImpulse - roadTorqueImpulse, frictionTorque),
                           angularVelocity, kSpinDamping * Clamp01(RelativeStep()));

    const float speed = Length(body->Velocity());
    const bool isBraked = speed < kBrakedHoldSpeed && (brake != 0 || handbrake != 0);
    if (speed <= kLateralHoldSpeed) force += LateralHold(hub, across, isBraked);
    if (isBraked) force += LongitudinalHold(hub, frictionTorque);
    // The tyre pushes where it touches the ground, so that a bend, a slope, a kerb or a landing
    // lean the truck about the ground, as they do a real one.
    body->AddForceAtPosition(force, hub.position - groundNormal * radiusLoaded);

    slipVelo = Length(Vector2(wheelTireVelo - wheelRoadVelo, wheelRoadVeloLat));
}

float Wheel::TireForce(const Hub& hub) {
    radiusLoaded = Clamp(Distance(groundPoint, hub.position), rimRadius, radius);
    // The tread's belt hardly stretches, so how far the tyre rolls for each turn follows how much
    // it is squashed as it settles, not the blow of a landing or a bump.
    rollingRadius += (radiusLoaded - rollingRadius) * Clamp01(Time::fixedStep / kRollingSettle);
    const float squash = Square(1 - radiusLoaded / radius);
    const float perKilogram = verticalTireStiffness * squash - tireDampingRate * (1 - squash);
    return std::max(body->Mass() * perKilogram, 0.0f);
}

float Wheel::BumpStopForce(float overtravel) const {
    constexpr float kPreload = 0.01f, kWeightsPerMetre = 32, kSteepGround = 0.8f;
    const float wheels = axleWheelsLength;
    const float share = body->Mass() / axlesNumber / wheels;
    const float stiffness =
        -Physics::kGravity.y * share * kWeightsPerMetre * Clamp01(2 / RelativeStep()) * wheels;

    const Hub hub = ReadHub();
    const float cos = Dot(groundNormal, hub.up);
    const float rising =
        cos < kSteepGround ? Dot(hub.velocity, hub.up) : Dot(hub.velocity, groundNormal) * cos;
    return (overtravel + kPreload) * stiffness -
           rising * 2 * std::sqrt(share * stiffness) / RelativeStep();
}

void Wheel::AddTreadForce(float force) {
    if (!onGroundDown) return;
    const Hub hub = ReadHub();
    const Vector3 across = hub.steeredRight - groundNormal * Dot(hub.steeredRight, groundNormal);
    const Vector3 along = Normalize(Cross(across, groundNormal));
    body->AddForceAtPosition(along * force * (joint ? joint->massScale : 1),
                             hub.position - groundNormal * radiusLoaded);
}

Vector3 Wheel::RoadForce(const Hub& hub, Vector3 across) {
    const Vector3 along = Cross(across, groundNormal);
    const float lean = std::asin(ClampSize(Dot(hub.steeredRight, groundNormal), 1)) * kRadToDeg;
    wheelRoadVelo = Dot(hub.velocity, along);
    wheelRoadVeloLat = Dot(hub.velocity, across);
    CalcForces(ClampSize(-(lean + camber), kMaxInclination));

    // At a crawl little slip angle builds up, so what there is counts for more.
    const float crawl = truckMainSlave ? truckMainSlave->sidewaysSlowSpeedSlipFactor : 0;
    const float boost = 1 + std::max(crawl - SqrLength(body->Velocity()), 0.0f);
    return (along * Fx + across * Fy * boost) * (joint ? joint->massScale : 1);
}

void Wheel::UpdateSlip(float load) {
    const IdealSlip ideal = LookupIdealSlipRatioIdealSlipAngle(load);
    idealSlipRatio = ideal.ratio;
    idealSlipAngle = ideal.angle;
    wheelTireVelo = angularVelocity * rollingRadius;
    absRoadVelo = std::abs(wheelRoadVelo);

    // The lengths grow with the step and with speed, which keeps the integration stable.
    const float stretch = RelativeStep() * std::max(0.02f * chassis->velo * kKmhPerMs, 1.0f);
    const float rolling = std::max(absRoadVelo, chassis->dampAbsRoadVelo);
    const auto relax = [&](float& slip, float slidingSpeed, float length) {
        slip += (slidingSpeed - rolling * slip) / (length * stretch) * Time::fixedStep;
    };
    relax(differentialSlipRatio, wheelTireVelo - wheelRoadVelo, kLongitudinalRelaxation);
    relax(tanSlipAngle, wheelRoadVeloLat, kLateralRelaxation);

    // Near straight ahead the rear tyres bite harder, by the chassis' balance, so that it tracks.
    const float softening =
        IsFront() ? 1 : Lerp(chassis->factor, 1, std::abs(slipAngle) / (0.5f * idealSlipAngle));
    slipRatio = ClampSize(differentialSlipRatio, kMaxSlipRatio);
    slipAngle = ClampSize(-PseudoAtan(tanSlipAngle) * kRadToDeg / softening, kMaxSlipAngle);
    longitudinalSlip = slipRatio / idealSlipRatio;
    lateralSlip = slipAngle / idealSlipAngle;
}

void Wheel::CalcForces(float inclination) {
    const float overload = Clamp(0.001f * normalForce / kMaxCurveLoad, 1, 2);
    const float load = std::min(0.001f * normalForce, kMaxCurveLoad);
    UpdateSlip(load);

    const bool isSoft = pressure != 0 && chassis->tirePressureEnabled;
    const float gripPressure = tirePuncture ? 0.1f : isSoft ? std::sqrt(0.5f) : 1;
    grip = overload * (surface.grip + gripSlip + gripVelo) * gripPressure;

    // Both directions draw on one reserve of grip: each curve is read at the combined slip.
    const float combined = std::max(Length(Vector2(longitudinalSlip, lateralSlip)), 0.0001f);
    Fx = FiniteOrZero(longitudinalSlip / combined *
                      CalcLongitudinalForce(load, combined * idealSlipRatio));
    Fy = FiniteOrZero(lateralSlip / combined *
                      CalcLateralForce(load, combined * idealSlipAngle, inclination));
    Mz = 0;
    if (chassis->enableForceFeedback && maxSteeringAngle != 0) {
        Mz = CalcAligningForce(load, slipAngle, inclination) - Fy * radiusLoaded * std::sin(caster);
    }
}

float Wheel::RollingSpin() const {
    return rollingRadius > 0 ? wheelRoadVelo / rollingRadius : 0;
}

float Wheel::CalcWheelImpulse(float frictionTorque, float roadTorqueImpulse) const {
    if (!drivetrain || !drivetrain->IsConnected()) return 0;
    const float momentum = (rotationalInertia + drivetrainInertia) * angularVelocity;
    return -(ClampSize(momentum, frictionTorque * Time::fixedStep) + roadTorqueImpulse);
}

Wheel::RoadHold Wheel::RoadHoldOnSpin() const {
    if (!onGroundDown) return {};
    const float load = std::min(0.001f * normalForce, kMaxCurveLoad);
    const float overload = Clamp(0.001f * normalForce / kMaxCurveLoad, 1, 2);
    const float perSlip = 100 * (b[3] * load + b[4]) * load * std::exp(-b[5] * load);
    const float peak = forwardGripFactor * grip * overload * (b[1] * load + b[2]) * load;
    const float rolling = std::max(std::abs(wheelRoadVelo), chassis->dampAbsRoadVelo);
    const float lever = rollingRadius * Time::fixedStep;
    // Past its peak a tyre pushes no harder for spinning faster.
    const bool isSpinning = std::abs(longitudinalSlip) >= 1;
    const float slope = isSpinning ? 0 : perSlip * rollingRadius / rolling * lever;
    // Yet a tread far behind the ground, which the ground spins up, stops being pushed once it
    // keeps pace, whatever the slip of a step ago: a landing brings the wheel up to the ground's
    // speed, not past.
    const float gap = RollingSpin() - angularVelocity;
    const bool isFarBehind = gap > kFarBehind * std::abs(RollingSpin()) && absRoadVelo > kPaceSpeed;
    const float toPace = isSpinning && Fx < 0 && isFarBehind ? -Fx * lever / gap : 0;
    return {Fx * lever, std::max(slope, toPace), std::max(peak, std::abs(Fx)) * lever};
}

float Wheel::KeptSpinChange() const {
    return 1 - kSpinDamping * Clamp01(RelativeStep());
}

float Wheel::CalculateFractionalMass() const {
    float frontShare = chassis->frontRearWeightRepartition;
    if (frontShare == 0 || frontShare == 1) frontShare = 0.5f;
    const Axle& axle = IsFront() ? chassis->axles->frontAxle : chassis->axles->rearAxle;
    return body->Mass() * (IsFront() ? frontShare : 1 - frontShare) / axle.wheels.size();
}

Vector3 Wheel::LateralHold(const Hub& hub, Vector3 across, bool isBraked) const {
    if (isBraked) {
        const Vector3 unsteered = -Cross(hub.rotation * kForward, groundNormal);
        across = Lerp(hub.steeredRight, unsteered, std::max(brake, handbrake));
    }
    const float weight = -CalculateFractionalMass() * Physics::kGravity.y;
    const float limit = surface.staticFriction * grip * SidewaysGripFactor() * weight;
    const float uphill = ClampSize(across.y * weight * Dot(groundNormal, hub.up), limit);
    return across * uphill * kLateralHoldGain;
}

Vector3 Wheel::LongitudinalHold(const Hub& hub, float frictionTorque) const {
    // Where one axle does nearly all the braking, it holds the other's share of the weight too.
    const auto share = [this](float balance) { return 2 * (IsFront() ? balance : 1 - balance); };
    const float balance = chassis->frontRearBrakeBalance;
    const float byBrake = balance >= 0.9f || balance <= 0.1f ? share(balance) * brake : 1;
    const float byHandbrake = share(chassis->frontRearHandBrakeBalance) * handbrake;

    const Vector3 along = Cross(hub.rotation * kRight, groundNormal);
    const float weight = -CalculateFractionalMass() * Physics::kGravity.y;
    const float wanted =
        along.y * weight * grip * forwardGripFactor * std::max({byBrake, byHandbrake, 1.0f});
    return along * ClampSize(wanted, frictionTorque / radiusLoaded) * std::max(brake, handbrake) *
           kLongitudinalHoldGain;
}

}  // namespace quib
