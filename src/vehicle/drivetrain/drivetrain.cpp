// The step as a whole, and the engine's part in it.
#include "vehicle/drivetrain/drivetrain.h"

#include "platform/physics.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/air_intake.h"
#include "vehicle/drivetrain/fuel_tank.h"
#include "vehicle/wheel/wheel.h"

namespace quib {
namespace {

constexpr float kMphPerMs = 2.237f;
constexpr float kStoppedRpm = 20;
constexpr float kIdleFadeRpm = 500;  ///< Above idle by this much, the idle throttle would be gone.
constexpr float kMaxReactionTorque = 2000;
constexpr float kStartPulse = 0.1f;
constexpr float kStartPause = 0.2f;
/// Whatever the engine, so that the clutch never limits a truck that the engine could move.
constexpr float kClutchCapacity = 4000;
/// m/s. Slower, the road's grip cannot fling the driveline far in a step; a truck that pushes at a
/// rope or a wall would rock on it.
constexpr float kFlingSpeed = 8;

}  // namespace

void Drivetrain::Awake() {
    body = GetComponent<Rigidbody>();
    axles = GetComponent<Axles>();
    truckMainSlave = GetComponentInParent<TruckMainSlave>();
    fuelTanks = GetNode().GetComponentsInChildren<FuelTank>();
    airIntakes = GetNode().GetComponentsInChildren<AirIntake>(Search::All);
}

void Drivetrain::Start() {
    carController = GetComponent<CarController>();
    Recalculate();
    SetTransmission(transmission);
    DisengageClutch();
    StartEngine();
}

void Drivetrain::Recalculate() {
    maxPowerDriveShaft = maxPower;
    CalcValues();
    originalMaxPower = maxPower;
    clutchMaxTorque = std::nearbyint(maxNetTorque * 1.6f) * powerMultiplier;
    if (clutch.maxTorque == 0) clutch.maxTorque = kClutchCapacity;
    CalcIdleThrottle();
    FindNeutral();
    if (shiftUpRPM == 0) shiftUpRPM = maxPowerRPM;
    if (shiftTime == 0) shiftTime = 0.5f;
    lastGearRatio = gearRatios.at(gearRatios.size() - 1) * finalDriveRatio;
    fuelConsumptionAtCostantSpeed = std::max(fuelConsumptionAtCostantSpeed, 0.0f);
    fuelConsumptionSpeed = std::max(fuelConsumptionSpeed, 1.0f);
}

void Drivetrain::CalcIdleThrottle() {
    const float friction = CalcEngineFrictionTorque(powerMultiplier, minRPM);
    const float available = CalcEngineTorque(powerMultiplier, minRPM);
    idleNetTorque = available - friction;
    idlethrottle = idleBalance = friction <= 0 ? 0 : friction / std::max(available, friction);
}

void Drivetrain::StartEngine() {
    engineAngularVelo = 1.5f * minRPM / kRpmPerRadian;
}

void Drivetrain::FixedUpdate() {
    if (shifter) automatic = false;
    if (axles->frontAxle.powered != (transmission == Transmissions::AWD)) {
        SetTransmission(transmission);
    }
    UpdateRatio();
    const float aboveIdle = std::max(rpm - minRPM, 0.0f);
    idlethrottle = aboveIdle <= 0.05f * maxRPM ? idleBalance * (1 - aboveIdle / kIdleFadeRpm) : 0;
    currentPower = CalcEnginePower(rpm, true, powerMultiplier);
    const float speed = std::abs(Dot(body->Velocity(), GetNode().Forward()));
    velo = Lerp(velo, speed * kMphPerMs, Time::fixedStep);

    WorkClutch();
    DoGearShifting();
    ShiftAutomatically();

    Driven driven = SumPoweredWheels();
    if (rpm < kStoppedRpm && startTorque == 0) differentialSpeed = driven.impulse = 0;
    BurnFuel();
    Breathe();
    RunEngine();
    CoupleEngineAndDriveshaft(driven);
    DriveWheels(driven);
    TimeFuelCut();
}

void Drivetrain::Breathe() {
    bool isFitted = false, canBreathe = false;
    for (const Handle<AirIntake>& intake : airIntakes) {
        if (!intake || !intake->IsActiveAndEnabled()) continue;
        isFitted = true;
        canBreathe |= intake->WaterAbove() <= 0;
    }
    const bool wasDrowned = std::exchange(isDrowned, isFitted && !canBreathe);
    // It catches again once it can draw air, so that a truck that is pulled out can drive on.
    if (wasDrowned && !isDrowned) StartEngine();
}

void Drivetrain::RunEngine() {
    torque = isDrowned ? 0 : CalcEngineTorque(powerMultiplier, rpm) * (throttle + startThrottle);
    frictionTorque = CalcEngineFrictionTorque(powerMultiplier, rpm);
    netTorque = rpm < kStoppedRpm ? 0 : torque - frictionTorque;
    startTorque = RunStarter();
    netTorqueImpulse = (netTorque + startTorque) * Time::fixedStep;

    LimitEngineSpin();
    const float before = std::min(rpm, maxRPM);
    const float target = engineAngularVelo * kRpmPerRadian;
    rpm = SmoothDamp(before, target, rpmChange, rpmSmoothTime, Time::fixedStep);
    if ((target > before) == (rpm > target)) {
        rpm = target;
        rpmChange = 0;
    }
}

float Drivetrain::RunStarter() {
    startThrottle = std::max(1 - rpm / minRPM, 0.0f);
    const double now = Time::Now();
    if (rpm >= minRPM || !startEngine || now <= nextStartPulse) {
        startPulseEnd = 0;
        return 0;
    }
    if (startPulseEnd == 0) startPulseEnd = now + kStartPulse;
    if (now > startPulseEnd) nextStartPulse = now + kStartPause;
    startThrottle = 1;
    return idleNetTorque;
}

void Drivetrain::LimitEngineSpin() {
    const float most = maxRPM / kRpmPerRadian;
    if (engineAngularVelo < most) {
        const bool mayStop = canStall || isDrowned;
        engineAngularVelo = std::max(engineAngularVelo, mayStop ? 0 : minRPM / kRpmPerRadian);
    } else if (newRevLimiter || (revLimiter && revLimiterTime == 0)) {
        engineAngularVelo = most;
    } else {
        revLimiterTriggered = true;
    }
}

// The road's push was worked out from the slip of a step ago. Where it spins the driveshaft up, as
// on landing or when a brake lets go, it may bring it to the speed at which the wheels on the
// ground roll, but not past: there the road's grip outruns the clutch, and would otherwise fling
// the driveline beyond the ground's speed within a step, to run on at that speed when the tyres
// next leave the ground. What the driveshaft does not take, the tyres did not push either, so the
// axles have it back.
float Drivetrain::KeepRoadImpulse(const Driven& driven, float full, float none) {
    const float from = differentialSpeed, rolling = driven.rolling;
    const bool isSpinningUp = driven.road > 0 && rolling > from && driven.speed > kFlingSpeed;
    // Only where the road itself carries it past; the clutch may, as a gear goes in.
    const auto passes = [&](float to) { return (to - rolling) * (from - rolling) < 0; };
    if (!isSpinningUp || !passes(full) || passes(none)) return 1;
    const float kept = Clamp01((rolling - none) / (full - none));
    for (const Handle<Wheel>& wheel : poweredWheels) wheel->AddTreadForce((kept - 1) * wheel->Fx);
    return kept;
}

void Drivetrain::CoupleEngineAndDriveshaft(const Driven& driven) {
    const float inertia = engineInertia * InertiaFactor();
    if (IsConnected()) {
        const float driveInertia = drivetrainInertia * InertiaFactor() + driven.inertia;
        const auto spinAfter = [&](float roadShare) {
            const float impulse = driven.impulse - (1 - roadShare) * driven.road;
            clutchDragImpulse = clutch.GetDragImpulse(
                {engineAngularVelo, inertia, netTorqueImpulse},
                {differentialSpeed * ratio, driveInertia / Square(ratio), impulse / ratio});
            // A clutch that slips badly bites harder, which gives a launch its kick.
            clutchDragImpulse *= Clamp(clutch.speedDiff / clutchSpeedDiffMax, 1, 2.5f);
            return differentialSpeed + (impulse + clutchDragImpulse * ratio) / driveInertia;
        };
        differentialSpeed = spinAfter(KeepRoadImpulse(driven, spinAfter(1), spinAfter(0)));
    } else {
        clutchDragImpulse = 0;
        differentialSpeed = averageWheelsAngularVelo;
        if (autoClutch) DisengageClutch();
        body->AddTorque(-engineOrientation *
                        Clamp(netTorque, -kMaxReactionTorque, kMaxReactionTorque));
    }
    engineAngularVelo += (netTorqueImpulse - clutchDragImpulse) / inertia;
    if (std::isnan(differentialSpeed)) differentialSpeed = 0;
}

void Drivetrain::TimeFuelCut() {
    revLimiterReleased = false;
    revLimiterTriggered &= revLimiter;
    if (!revLimiterTriggered) return;
    fuelCutTime += Time::fixedStep;
    if (fuelCutTime < revLimiterTime) return;
    fuelCutTime = 0;
    revLimiterTriggered = false;
    revLimiterReleased = true;
}

void Drivetrain::BurnFuel() {
    if (fuelTanks.empty()) return;
    if (const float cruisingRpm = CalcRPMAtSpeedInLastGear(fuelConsumptionSpeed);
        cruisingRpm != 0) {
        const float secondsPer100Km = 100 / fuelConsumptionSpeed * 3600;
        const float pace = std::max(velo * kKmhPerMs, 50.0f) / fuelConsumptionSpeed;
        instantConsumption = Square(pace) * rpm / cruisingRpm * throttle *
                             fuelConsumptionAtCostantSpeed / secondsPer100Km;
    }
    currentConsumption = velo > 1 ? instantConsumption / velo * 100000 : 0;
    if (rpm < kStoppedRpm) return;
    for (const Handle<FuelTank>& tank : fuelTanks) {
        tank->Drain(instantConsumption * Time::fixedStep / fuelTanks.size());
    }
}

float Drivetrain::CalcRPMAtSpeedInLastGear(float kmh) const {
    const float wheelSpin = std::max(kmh, 0.0f) / kKmhPerMs / axles->frontAxle.leftWheel->radius;
    return wheelSpin * std::abs(lastGearRatio) * kRpmPerRadian;
}

float Drivetrain::GetEnginePowerSoundFactor() const {
    const int most = truckMainSlave ? truckMainSlave->powertrainOptions.powerEnd : 0;
    return most > 0 ? maxPower / most : 1;
}

float Drivetrain::ClutchPedal() const {
    return carController ? carController->ClutchPedal() : 0;
}

}  // namespace quib
