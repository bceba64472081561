/// Everything between the throttle and the wheels: engine, clutch, gearbox, transfer case and
/// differentials.
///
/// There are two spinning masses, the engine and the driveshaft, joined by the clutch. Each step
/// the engine's torque and the impulses that the wheels report move both, and the differentials
/// then pull the powered wheels most of the way to the driveshaft's speed.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/engine_curve.h"
#include "vehicle/step.h"

namespace quib {

class AirIntake;
class Axles;
class CarController;
class FuelTank;
class Rigidbody;
class TruckMainSlave;
class Wheel;

class Drivetrain : public Component, public EngineCurve {
public:
    enum class Transmissions { AWD, RWD };
    enum class DiffLocker { None, Both, Front, Rear };
    enum class GearRange { High, Low };

    // The player's choices. They hold for every truck, and are not saved.
    static inline Transmissions transmission = Transmissions::AWD;
    static inline DiffLocker diffLocker = DiffLocker::None;
    static inline GearRange gearRange = GearRange::High;

    // The engine.
    float engineInertia = 0.3f;            ///< kg·m².
    Vector3 engineOrientation = kForward;  ///< The world axis about which revving rocks the body.
    float powerMultiplier = 1;             ///< Scales torque, friction and the inertias.
    float externalMultiplier = 1;          ///< Scales the inertias.
    bool canStall = false;
    bool newRevLimiter = true;                   ///< Simply hold the engine at maxRPM.
    bool revLimiter = false;                     ///< Cut the fuel there, and cap the wheels' spin.
    float revLimiterTime = 0.1f;                 ///< The length of a cut, s.
    float rpmSmoothTime = 0.05f;                 ///< s.
    float fuelConsumptionAtCostantSpeed = 4.3f;  ///< Litres per 100 km at the speed below.
    float fuelConsumptionSpeed = 130;            ///< km/h.

    // The clutch and the gearbox.
    Clutch clutch;
    bool autoClutch = true;
    float engageRPM = 1500;
    float disengageRPM = 1000;
    /// Reverse gears, one neutral of 0, then the forward gears.
    std::vector<float> gearRatios{-2.66f, 0, 2.66f, 1.91f, 1.39f, 1, 0.71f};
    bool shifter = true;  ///< Shifts take no time, and are never automatic.
    bool automatic = true;
    bool autoReverse = true;  ///< At a standstill the brake pedal drives backwards.
    float shiftDownRPM = 2000;
    float shiftUpRPM = 0;                  ///< 0 for maxPowerRPM.
    float shiftTime = 0.15f;               ///< s; 0 for half a second.
    float amountToDelayNextShift = 0.25f;  ///< Between automatic shifts, s.
    float slipRatioMax = 1;                ///< No shifting up with more wheelspin, in ideal slips.
    float clutchSpeedDiffMax = 50;         ///< Nor with more clutch slip, rad/s.

    // The driveline.
    float drivetrainInertia = 0.02f;  ///< kg·m².
    float finalDriveRatio = 6.09f;
    float tireSizeFactorAdjustment = 1;      ///< 1 ignores the tyres' size; 0 gears down with it.
    float differentialLockCoefficient = 80;  ///< N·m per rad/s that a locked wheel is out of step.
    float lockingTorqueMax = 0;              ///< The most that a lock passes in a step, N·m·s.
    float wheelBumpiness = 0.1f;             ///< How far the wheels' models shake, m.
    float wheelBumpinessSpeed = 0.2f;        ///< And how fast, per metre travelled.

    // Written by the controller.
    float throttle = 0;        ///< 0..1.
    bool startEngine = false;  ///< The starter is held.

    // The state after the last step.
    int neutral = 1;  ///< Indices into gearRatios.
    int first = 2;
    int firstReverse = 0;
    int gear = 1;
    bool changingGear = false;
    bool CanShiftAgain = true;    ///< The automatic gearbox is armed.
    bool shiftTriggered = false;  ///< A gear went in; whoever plays its sound clears this.
    bool soundPlayed = false;     ///< And sets this, for the rest of that shift.
    float ratio = 0;              ///< Engine turns per wheel turn; negative in reverse.
    float lastGearRatio = 0;      ///< The same in top gear.
    float rpm = 0;                ///< Smoothed.
    float idlethrottle = 0;       ///< The least throttle, which keeps the engine running.
    float torque = 0;             ///< Before friction, N·m.
    float frictionTorque = 0;     ///< N·m.
    float startTorque = 0;        ///< The starter's, N·m.
    float currentPower = 0;       ///< Net, at full throttle, CV.
    // For the tuning screens only.
    float originalMaxPower = 210;  ///< maxPower after the last recalculation, CV.
    float maxPowerDriveShaft = 0;  ///< maxPower as set, before a table replaced it, CV.
    float clutchMaxTorque = 0;     ///< 1.6 times the net peak torque, scaled by the power, N·m.
    bool revLimiterTriggered = false;
    bool revLimiterReleased = false;     ///< For the one step after a cut.
    float clutchDragImpulse = 0;         ///< N·m·s.
    float clutchEngageSpeed = 0;         ///< Seconds for a full engagement at the present rate.
    float differentialSpeed = 0;         ///< The driveshaft's spin at the wheels, rad/s.
    float averageWheelsAngularVelo = 0;  ///< Of the powered wheels, rad/s.
    float wheelTireVelo = 0;             ///< Their treads' mean speed, m/s.
    float velo = 0;                      ///< Smoothed over a second, miles per hour.
    float instantConsumption = 0;        ///< Litres per second; only with a fuel tank.
    float currentConsumption = 0;
    bool isDrowned = false;  ///< Every fitted air intake is under water, and the engine has died.

    /// Asks for a gear. Ignored during a change, and while a manual clutch is not pressed.
    void Shift(int targetGear);
    /// Keeps the automatic gearbox from shifting for a while, counted from `delay` seconds on.
    void DisarmAutomatic(float delay = 0);
    void SetTransmission(Transmissions choice);
    /// Call after changing the engine or the gears.
    void Recalculate();
    void StartEngine();

    /// In gear, with the clutch not fully open.
    bool IsConnected() const { return ratio != 0 && clutch.position != 0; }
    /// Whether any powered wheel is.
    bool OnGround() const;
    bool InMud() const;
    float CalcRPMAtSpeedInLastGear(float kmh) const;
    /// The engine's power over the most that upgrades can give this truck.
    float GetEnginePowerSoundFactor() const;

    int UpdateOrder() const override { return VehicleOrder::Drivetrain; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    /// Sums and means over the powered wheels.
    struct Driven {
        float frontSpin = 0;
        float rearSpin = 0;
        float impulse = 0;  ///< What road, brakes and hubs hand over, N·m·s.
        float inertia = 0;
        float road = 0;     ///< The road's share of it, N·m·s.
        float rolling = 0;  ///< The mean spin at which the wheels on the ground roll, rad/s.
        float speed = 0;    ///< The ground's mean speed under them, m/s.
    };

    void CalcIdleThrottle();
    /// Stops the engine while it would draw water, and starts it again once it can draw air.
    void Breathe();
    void RunEngine();
    float RunStarter();
    void LimitEngineSpin();
    void CoupleEngineAndDriveshaft(const Driven& driven);
    /// The share of the road's last push that the driveshaft takes, given the speeds it would
    /// reach with all of it and with none; the rest is handed back to the axles.
    float KeepRoadImpulse(const Driven& driven, float full, float none);
    void TimeFuelCut();
    void BurnFuel();

    void FindNeutral();
    void UpdateRatio();
    void WorkClutch();
    void EngageClutch();
    void DisengageClutch();
    void DoGearShifting();
    void ShiftAutomatically();
    bool MayShiftUp() const;

    Driven SumPoweredWheels();
    void DriveWheels(const Driven& driven);

    static float GearRangeFactor();
    float InertiaFactor() const { return powerMultiplier * externalMultiplier; }
    float ClutchPedal() const;

    Handle<Rigidbody> body;
    Handle<Axles> axles;
    Handle<CarController> carController;
    Handle<TruckMainSlave> truckMainSlave;
    std::vector<Handle<FuelTank>> fuelTanks;
    std::vector<Handle<AirIntake>> airIntakes;  ///< Fitted or not.
    std::vector<Handle<Wheel>> poweredWheels;

    float engineAngularVelo = 0;  ///< rad/s.
    float rpmChange = 0;          ///< The smoothing's own state.
    float netTorque = 0;          ///< N·m.
    float netTorqueImpulse = 0;   ///< With the starter's, N·m·s.
    float idleBalance = 0;      ///< The throttle at which an idling engine just meets its friction.
    float idleNetTorque = 0;    ///< At idle and full throttle, N·m.
    float startThrottle = 0;    ///< Added to the throttle below idle.
    double nextStartPulse = 0;  ///< Game time.
    double startPulseEnd = 0;   ///< Game time; 0 between pulses.
    float fuelCutTime = 0;      ///< s.

    float autoClutchPosition = 0;
    bool isEngaging = false;
    int nextGear = 1;
    bool shiftImmediately = false;
    std::optional<double> shiftStart;  ///< Game time.
    double disarmedAt = -1;            ///< Game time.
    float slipRatio = 0;               ///< The powered wheels' mean.
    float idealSlipRatio = 0;
};

}  // namespace quib
