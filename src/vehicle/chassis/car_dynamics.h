/// The chassis: the hub on a vehicle's root body. It hands the axles' settings down to the wheels,
/// keeps the centre of mass at its marker, and works out each step what all wheels need to know:
/// the speed, and how the load is shared between front and rear.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics.h"
#include "vehicle/step.h"
#include "vehicle/wheel/surfaces.h"

namespace quib {

class Axles;
class Drivetrain;
class ExhaustManager;

class CarDynamics : public Component {
public:
    /// Only `axis` (the player) and `external` (nobody) are sources that can be chosen.
    enum class Controller { axis, mouse, mobile, external };

    Controller controller = Controller::axis;
    Handle<Node> centerOfMass;            ///< A child. Whoever moves it moves the centre of mass.
    float frontRearBrakeBalance = 0.65f;  ///< The front's share, 0..1.
    float frontRearHandBrakeBalance = 0;
    /// The tyre radius that the axles' brake torques are given for, m. Larger tyres get stronger
    /// brakes, so that they stop alike; 0 leaves the torques as they are.
    float brakeReferenceRadius = 0;
    float dampAbsRoadVelo = 8;   ///< Slip relaxes as if the truck went at least this fast, m/s.
    float airDensity = 1.2041f;  ///< kg/m³.
    float inertiaFactor = 1;     ///< Scales the inertia of the workshop's cars.
    bool enableForceFeedback = false;
    bool tirePressureEnabled = false;
    /// The first entry also stands for any material that is not listed.
    std::vector<MyPhysicMaterial> physicMaterials;

    Handle<Rigidbody> body;
    Handle<Axles> axles;
    Vector3 restingCenterOfMass;   ///< Where the marker was set, in the truck's frame.
    Vector3 originalCenterOfMass;  ///< The body's own, before any marker, in the truck's frame.
    Vector3 deltaCenterOfMass;     ///< How far the marker moved it from there.
    float velo = 0;                ///< Forwards or backwards, m/s.
    float frontRearWeightRepartition = 0.5f;  ///< The front's share of the load.
    float factor = 1;         ///< 0.25..1; the further the load is from its balance, the lower.
    float forceFeedback = 0;  ///< The steered wheels' mean aligning moment, N·m.

    void SetController(Controller source);
    /// Without a position, the marker's; without a marker, one is made at the body's own centre.
    void SetCenterOfMass(const std::optional<Vector3>& position = {});
    /// Call these after changing an axle's settings or a balance.
    void SetWheelsParams();
    void SetBrakes();
    void SetTiresType();
    /// Moves the body's centre of mass back by the marker's offset; for the tuning tools.
    void FixPhysics();

    float LateralSlipVeloRearWheels() const;
    float SlipVelo() const;
    /// Sideways, m/s².
    float GetCentrifugalAccel() const;
    bool AnyWheelOnGround() const;
    /// The summed sizes of the vehicle's colliders, without its wheels and fuel tanks.
    Vector3 BoundingSize() const;

    int UpdateOrder() const override { return VehicleOrder::Chassis; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void WeighAxles();
    float SteeringMoment() const;

    Handle<Drivetrain> drivetrain;
    Handle<ExhaustManager> exhaustManager;
    float loadRatio = 0;  ///< Front over rear, when the rear last had any.
};

/// Halves go to the even neighbour.
float RoundTo(float value, int decimals);

}  // namespace quib
