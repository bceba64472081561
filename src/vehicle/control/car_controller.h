/// The driver of one truck: it turns raw inputs into the commands that wheels and drivetrain obey.
///
/// On the player's own truck the inputs come from the actions and the on-screen buttons; on a copy
/// of another player's they come over the network. Each step they are smoothed and pass through the
/// aids: steering assistance, traction control, stability control and ABS.
#pragma once

#include <memory>

#include "platform/realtime.h"
#include "platform/scene/component.h"
#include "vehicle/step.h"

namespace quib {

class CarDynamics;
class DriverActions;
class Drivetrain;
class Winch;

class CarController : public Component, public NetObservable {
public:
    /// For pedals whose travel does not arrive as a plain 0..1.
    struct InputShape {
        bool normalize = false;    ///< From -1..1.
        bool exponential = false;  ///< Squared, for a gentle start.

        float Apply(float input) const;
    };

    // Seconds for a full movement. Steering takes longer by its two velo times for each m/s.
    bool smoothInput = true;
    float throttleTime = 0.1f;
    float throttleReleaseTime = 0.1f;
    float brakesTime = 0.1f;
    float brakesReleaseTime = 0.1f;
    float steerTime = 0.1f;
    float steerReleaseTime = 0.1f;
    float veloSteerTime = 0.05f;
    float veloSteerReleaseTime = 0.05f;
    float steerCorrectionFactor = 0;  ///< Speeds the steering up against a slide.
    float maxThrottleInReverse = 1;
    InputShape throttleShape;
    InputShape brakesShape;
    InputShape clutchShape;

    // The aids. Each acts above its speed, km/h; an allowed slip runs from 0 to 1, which is off.
    bool steerAssistance = true;  ///< Takes lock off as the tyres near their limit.
    float SteerAssistanceMinVelocity = 20;
    bool TCS = true;
    float TCSAllowedSlip = 0;
    float TCSMinVelocity = 20;
    float externalTCSThreshold = 0;  ///< Added to the slip that traction control sees.
    bool ABS = true;
    float ABSAllowedSlip = 0;
    float ABSMinVelocity = 20;
    bool ESP = true;
    float ESPStrength = 2;  ///< Brake added and throttle taken per radian of slide.
    float ESPMinVelocity = 35;

    bool useAccelerometer = false;  ///< Steer by tilting the device.
    bool useWheel = false;
    bool useAnalogThrottle = false;
    bool isClutchHeldByGame = true;  ///< Until the game lets the player drive off.
    bool shouldWrite = true;         ///< Take part in the network's state stream.

    // The raw inputs.
    float steerInput = 0;  ///< -1..1; the others are 0..1.
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;
    float clutchInput = 0;
    bool startEngineInput = false;

    // The commands of the last step.
    float steering = 0;
    float throttle = 0;
    float brake = 0;
    float velo = 0;  ///< m/s, forwards or backwards.
    float veloKmh = 0;
    bool reverse = false;   ///< A pedal is driving the truck backwards.
    bool brakeKey = false;  ///< The driver is braking.
    bool TCSTriggered = false;
    bool ABSTriggered = false;
    bool ESPTriggered = false;
    bool isResetCoolingDown = false;

    CarController();
    ~CarController() override;

    /// Whether this is the player's own truck.
    bool IsOwner() const;
    float ClutchPedal() const { return clutchShape.Apply(clutchInput); }

    /// Sets the truck upright where it is. Both resets are ignored for two seconds after either.
    void Flip();
    /// Carries the truck to the world's starting point.
    void GoHome();

    int UpdateOrder() const override { return VehicleOrder::Controller; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnNetSerializeView(NetStream& stream) override;

private:
    void SteerByTilt();
    void ApplyHolds();
    void ChooseDirection();
    void ShiftByPedal(int gear);
    /// What the two pedals mean at the moment.
    bool IsBrakeTheThrottle() const;
    float WantedThrottle() const;
    float WantedBrake() const;

    void SmoothInputs(bool isCounterSteering);
    void AssistSteering();
    /// The most throttle that it allows.
    float ControlTraction();
    /// The throttle that it takes away.
    float ControlStability();
    /// The brake for the outer wheels as a turn unloads the inner wheels; like `slideBrake`.
    float ResistRoll();
    /// Takes lock off a turn that it brakes against a roll.
    void UnsteerAgainstRoll();
    void BrakeWheels();
    void KeepAwake();

    void StartReset(bool isGoHome);
    Routine SetResetCooldown();
    Routine DelayTransition(bool isGoHome);

    Handle<NetworkView> netView;
    Handle<CarDynamics> chassis;
    Handle<Drivetrain> drivetrain;
    Handle<Winch> winch;
    std::unique_ptr<DriverActions> actions;  ///< Only the owner's, while it is enabled.

    float steerTimer = 0;    ///< For how long the assistance has been fading in, s.
    float tilt = 0;          ///< Smoothed, in g.
    float slideBrake = 0;    ///< Added to the right front brake, or when negative to the left.
    float rollTransfer = 0;  ///< The share of the load across on the outer wheels, last step.
    bool isResistingRoll = false;  ///< `slideBrake` is against a roll, and brakes the rear too.
    bool isRollingOver = false;    ///< And the body swings on over its nearly bare inner wheels.
    bool wasClutchHeldByGame = false;
};

}  // namespace quib
