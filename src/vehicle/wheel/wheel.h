/// One wheel with its tyre. Its node sits at the hub, under an axle body whose joint to the chassis
/// is the suspension; the wheel itself has no spring.
///
/// Each step it feels for the ground with three sphere casts, takes its load from how far the tyre
/// is squashed, lets the slip build up over a relaxation length, and pushes the axle body with the
/// resulting forces. Each frame it places its model and leaves its marks and dust.
#pragma once

#include "platform/physics.h"
#include "platform/random.h"
#include "truck/truck_options.h"
#include "vehicle/step.h"
#include "vehicle/wheel/surfaces.h"
#include "vehicle/wheel/tire.h"

namespace quib {

class CarDynamics;
class Drivetrain;
class LiquidSplatter;
class Skidmarks;
class TruckMainSlave;

enum class WheelPos { FRONT_LEFT, FRONT_RIGHT, REAR_LEFT, REAR_RIGHT };

class Wheel : public Component, public Tire {
public:
    using WheelType = FrontOrRear;

    WheelType wheelType = WheelType::Front;
    WheelPos wheelPos = WheelPos::FRONT_LEFT;
    Handle<Node> model;                ///< A child, which is turned and shaken.
    LayerMask layerMask = 0;           ///< What the ground probes feel.
    bool isSphereCasting = true;       ///< Without probes the wheel is always in the air.
    bool getsFullTraction = false;     ///< A rear wheel that upgrades give more grip.
    float mass = 50;                   ///< kg; only for its spin.
    float radius = 0.34f;              ///< m.
    float rimRadius = 0;               ///< m; 0 for a common share of the radius.
    float width = 0.2f;                ///< m.
    float rotationalInertia = 0;       ///< kg·m²; at least that of a solid disc.
    float verticalTireStiffness = 0;   ///< N per kg of axle body, with the tyre squashed flat.
    float tireDampingRate = 0;         ///< N per kg of axle body, taken off a round tyre's load.
    float wheelFrictionTorque = 0.5f;  ///< Of the hub, N·m.
    float slipVeloThreshold = 4;       ///< Marks and smoke begin at this slip, m/s.
    bool tirePuncture = false;

    // Handed down by the chassis.
    float pressure = 200;         ///< kPa.
    float optimalPressure = 200;  ///< kPa.
    float maxSteeringAngle = 33;  ///< Degrees; negative on a rear axle.
    float ackermann = 0;          ///< The axle's track over the wheelbase; 0 steers both alike.
    float camber = 0;             ///< Degrees.
    float deltaCamber = 0;        ///< The camber's last change, degrees.
    float caster = 0;
    int axleWheelsLength = 0;           ///< Wheels on this wheel's axle; 0 until the chassis says.
    int axlesNumber = 0;                ///< Axles of the vehicle; likewise.
    float brakeFrictionTorque = 1500;   ///< Half of what the full pedal gives, N·m.
    float handbrakeFrictionTorque = 0;  ///< Likewise.

    // Written each step by the controller, the drivetrain and the handling helper.
    float brake = 0;      ///< 0..1.
    float handbrake = 0;  ///< 0..1.
    float steering = 0;   ///< -1..1.
    bool isPowered = false;
    float lockingTorqueImpulse = 0;  ///< From a locked differential, N·m·s.
    float drivetrainInertia = 0;     ///< Its share of the engaged driveline, kg·m².
    float gripSlip = 0;              ///< Added to the ground's grip.
    float gripVelo = 0;              ///< Likewise.

    // The state after the last step.
    float angularVelocity = 0;  ///< rad/s.
    bool onGroundDown = false;
    bool isInMud = false;
    bool rimScraping = false;
    float mudDepth = 0;  ///< m.
    float sunk = 0;      ///< How far it has dug itself into the bed under the mud, m.
    Vector3 groundNormal;
    SurfaceType surfaceType = SurfaceType::track;
    float radiusLoaded = 0;      ///< From the hub to the ground, m.
    float rollingRadius = 0;     ///< How far the tread moves for each radian, m.
    float normalForce = 0;       ///< The load, N.
    float Fx = 0;                ///< Along the tread, N.
    float Fy = 0;                ///< Across it, N.
    float Mz = 0;                ///< The aligning moment, N·m; only with force feedback.
    float wheelImpulse = 0;      ///< What road and brakes hand to the engaged driveline, N·m·s.
    float wheelTireVelo = 0;     ///< The tread's speed, m/s.
    float wheelRoadVelo = 0;     ///< The hub's speed along the tread, m/s.
    float wheelRoadVeloLat = 0;  ///< And across it.
    float slipVelo = 0;          ///< How fast the tread slides over the ground, m/s.
    float slipRatio = 0;
    float slipAngle = 0;  ///< Degrees.
    float idealSlipRatio = 0;
    float idealSlipAngle = 0;
    float longitudinalSlip = 0;  ///< The slip ratio over its ideal: ±1 at the peak of grip.
    float lateralSlip = 0;       ///< The same for the slip angle.
    // Derived by SetTireStiffness, for the tuning tools.
    float radialDampingRatio = 0;
    float sidewallHeight = 0;  ///< m.
    float criticalDamping = 0;
    float lateralTireStiffness = 0;
    float longitudinalTireStiffness = 0;

    /// Call after changing the wheel's size.
    void Init();
    /// Derives the tyre's damping from its mass and stiffness; the chassis calls it after handing
    /// down a pressure.
    void SetTireStiffness();
    /// The nearest body above it, also after it has been hung on another suspension.
    Handle<Rigidbody> AxleBody() const { return body; }
    bool IsFront() const { return wheelPos <= WheelPos::FRONT_RIGHT; }
    bool IsRight() const { return static_cast<int>(wheelPos) % 2 == 1; }
    Corner GetCorner() const;
    /// How far it is steered about its up axis, degrees. Both wheels of a steered axle aim at one
    /// centre of the turn, so the one on the inside of the bend turns more than the lock and the
    /// one on the outside less.
    float SteerAngle() const;
    /// What a critically damped stop would push with, N, when passed by this many metres.
    float BumpStopForce(float overtravel) const;

    int UpdateOrder() const override { return VehicleOrder::Wheels; }
    void OnEnable() override { FindParts(); }
    void OnParentChanged() override { FindParts(); }
    void Start() override { Init(); }
    void FixedUpdate() override;
    /// How the road holds a wheel back over one step, in N·m·s: as it does at the present spin, how
    /// much more for each rad/s faster, and the most that its grip allows.
    struct RoadHold {
        float impulse = 0;
        float perSpin = 0;
        float most = 0;
    };
    RoadHold RoadHoldOnSpin() const;
    /// The spin at which its tread keeps pace with the ground under it, rad/s.
    float RollingSpin() const;
    /// Pushes the axle where the tyre touches, along the tread, N; for what the driveline hands
    /// back of the road's last push.
    void AddTreadForce(float force);
    /// The share of a step's change of spin by the road that the wheel keeps.
    float KeptSpinChange() const;
    void Update() override;

private:
    /// The wheel's place and motion at the start of a step, in the world.
    struct Hub {
        Vector3 position;
        Quaternion rotation;
        Vector3 up;
        Vector3 steeredRight;
        Vector3 velocity;
    };

    void FindParts();
    Hub ReadHub() const;
    /// Finds the mean of the probes' contacts, and the kind of ground.
    bool ProbeGround(const Hub& hub);
    void TakeSurface(const Collider& ground);
    float FrictionTorque() const;
    /// The spin after an impulse from outside and a step of friction.
    float SpinAfter(float impulse, float frictionTorque) const;
    void LeaveGround();
    void StandOnGround(const Hub& hub, float frictionTorque);
    float TireForce(const Hub& hub);
    Vector3 RoadForce(const Hub& hub, Vector3 across);
    void UpdateSlip(float load);
    void CalcForces(float inclination);
    float CalcWheelImpulse(float frictionTorque, float roadTorqueImpulse) const;
    float CalculateFractionalMass() const;
    Vector3 LateralHold(const Hub& hub, Vector3 across, bool isBraked) const;
    Vector3 LongitudinalHold(const Hub& hub, float frictionTorque) const;
    void WadeThroughMud(const Hub& hub);
    /// Spinning digs a wheel in, and rolling lifts it out onto fresh mud. A wheel that has dug in
    /// pushes a wall of mud ahead of it.
    void Dig(const Hub& hub);

    void CalcWheelMovement();
    void CalcSkidmarks(Skidmarks& marks);
    void SplashMud(Skidmarks& marks, const LiquidSplatter& splatter) const;
    void RaiseDust(Skidmarks& marks);

    Handle<Rigidbody> body;
    Handle<ConfigurableJoint> joint;
    Handle<CarDynamics> chassis;
    Handle<Drivetrain> drivetrain;
    Handle<TruckMainSlave> truckMainSlave;

    MyPhysicMaterial surface;  ///< The last that it touched.
    Vector3 groundPoint;
    Vector3 mudPoint;                 ///< On the mud's surface.
    float differentialSlipRatio = 0;  ///< The slip as it builds up, unclamped.
    float tanSlipAngle = 0;

    float rotation = 0;  ///< Of the model about its axle, rad.
    float bump = 0;      ///< How far the model is shaken down, m.
    int lastSkid = -1;   ///< The end of the mark that it is drawing.
    int lastMud = -1;    ///< The end of its rut.
    int particleDelay = 0;
    Random looks{0};  ///< For what is only seen.
};

}  // namespace quib
