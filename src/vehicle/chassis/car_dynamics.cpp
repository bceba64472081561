/*
 * Hands the axles' settings down to their wheels and measures the vehicle once per physics step.
 * Awake records the body's own centre of mass before Start places the marker and pushes camber,
 * steering, brake and tyre settings to the wheels. These are pushed, not polled, so a later change
 * to an axle or a balance needs its setter called again. FixedUpdate then turns wheel loads and
 * body motion into public fields such as velo, which CarController copies.
 */
#include "vehicle/chassis/car_dynamics.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/drivetrain/fuel_tank.h"
#include "vehicle/wheel/wheel.h"
#include "world/effects/exhaust_manager.h"

namespace quib {

void CarDynamics::Awake() {
    body = GetComponent<Rigidbody>();
    axles = GetComponent<Axles>();
    drivetrain = GetComponent<Drivetrain>();
    originalCenterOfMass = body->CenterOfMass();
    SetController(controller);
}

void CarDynamics::Start() {
    // Makes the first SetWheelsParams see a camber change of zero, not a jump from whatever
    // oldCamber held.
    axles->ForEachAxle([](Axle& axle) { axle.oldCamber = axle.camber; });
    SetCenterOfMass();
    SetWheelsParams();
    SetBrakes();
    SetTiresType();
    exhaustManager = GetNode().GetComponentInChildren<ExhaustManager>(Search::All);
}

// Mouse and mobile return early, so the previous source stays recorded. External is recorded even
// when there is no CarController to switch off.
void CarDynamics::SetController(Controller source) {
    if (source == Controller::axis) {
        GetNode().GetOrAddComponent<CarController>().SetEnabled(true);
    } else if (source != Controller::external) {
        return;
    } else if (const auto driver = GetComponent<CarController>()) {
        // CarController::OnDisable clears the raw inputs but neither of these throttles, so they
        // are zeroed here.
        GetComponent<Drivetrain>()->throttle = driver->throttle = 0;
        driver->SetEnabled(false);
    }
    controller = source;
}

void CarDynamics::SetCenterOfMass(const std::optional<Vector3>& position) {
    if (!centerOfMass) centerOfMass = GetNode().AddChild("COG", body->CenterOfMass());
    // FixedUpdate follows a marker that is moved directly, but WeighAxles keeps using this stored
    // place until the next call.
    restingCenterOfMass = position.value_or(centerOfMass->LocalPosition());
    centerOfMass->SetLocalPosition(restingCenterOfMass);
    body->SetCenterOfMass(restingCenterOfMass);
    deltaCenterOfMass = originalCenterOfMass - restingCenterOfMass;
}

void CarDynamics::SetWheelsParams() {
    Axles& all = *GetComponent<Axles>();
    const int axlesNumber = static_cast<int>(all.otherAxles.size()) + 2;
    const auto middle = [&](const Axle& axle) {
        return (axle.leftWheel->GetNode().Position() + axle.rightWheel->GetNode().Position()) /
               2.0f;
    };
    const bool hasBothEnds = all.frontAxle.leftWheel && all.frontAxle.rightWheel &&
                             all.rearAxle.leftWheel && all.rearAxle.rightWheel;
    const float wheelbase = hasBothEnds ? Distance(middle(all.frontAxle), middle(all.rearAxle)) : 0;
    all.ForEachAxle([&](Axle& axle) {
        const float track = axle.leftWheel && axle.rightWheel
                                ? Distance(axle.leftWheel->GetNode().Position(),
                                           axle.rightWheel->GetNode().Position())
                                : 0;
        // The two main axles run at their best pressure; only further axles may be set softer.
        const bool isMain = &axle == &all.frontAxle || &axle == &all.rearAxle;
        // The exchange returns the previous camber and stores the present one, so the delta covers
        // the change since the last call: from 1 to 3 gives 2, and calling again gives 0.
        axle.deltaCamber = axle.camber - std::exchange(axle.oldCamber, axle.camber);
        for (const Handle<Wheel>& wheel : axle.wheels) {
            wheel->pressure = isMain ? axle.optimalTiresPressure : axle.tiresPressure;
            wheel->optimalPressure = axle.optimalTiresPressure;
            wheel->SetTireStiffness();
            wheel->maxSteeringAngle =
                &axle == &all.rearAxle ? -axle.maxSteeringAngle : axle.maxSteeringAngle;
            wheel->ackermann = wheelbase > 0 ? track / wheelbase : 0;
            wheel->axleWheelsLength = static_cast<int>(axle.wheels.size());
            wheel->axlesNumber = axlesNumber;
            wheel->caster = axle.caster;
            const float side = wheel == axle.rightWheel ? -1 : 1;
            wheel->camber = side * axle.camber;
            wheel->deltaCamber = side * axle.deltaCamber;
        }
    });
}

void CarDynamics::FixPhysics() {
    body->SetCenterOfMass(body->CenterOfMass() - deltaCenterOfMass);
}

void CarDynamics::SetBrakes() {
    frontRearBrakeBalance = Clamp01(frontRearBrakeBalance);
    frontRearHandBrakeBalance = Clamp01(frontRearHandBrakeBalance);
    Axles& all = *GetComponent<Axles>();
    all.ForEachAxle([&](Axle& axle) {
        // A balance only ever takes from the weaker end.
        const auto share = [&](float balance) {
            // At 0.65 the front gets 1.3, clamped to 1, and the rear 0.7; at 0 the front gets
            // nothing and the rear its full torque. Further axles ignore the balance.
            if (&axle == &all.frontAxle) return Clamp01(2 * balance);
            return &axle == &all.rearAxle ? Clamp01(2 * (1 - balance)) : 1;
        };
        for (const Handle<Wheel>& wheel : axle.wheels) {
            const float size = brakeReferenceRadius > 0 ? wheel->radius / brakeReferenceRadius : 1;
            wheel->brakeFrictionTorque =
                axle.brakeFrictionTorque * share(frontRearBrakeBalance) * size;
            wheel->handbrakeFrictionTorque =
                axle.handbrakeFrictionTorque * share(frontRearHandBrakeBalance) * size;
        }
    });
}

void CarDynamics::SetTiresType() {
    Axles& all = *GetComponent<Axles>();
    all.ForEachAxle([&](Axle& axle) {
        for (const Handle<Wheel>& wheel : axle.wheels) wheel->LoadTiresData(axle.tires);
        if (&axle == &all.frontAxle || &axle == &all.rearAxle) return;
        // The pointer subtraction gives a number from 1 and is valid only for elements of
        // otherAxles, so the main axles must have returned above.
        Log::Info(R"(Veltrac: Tires "{}" loaded on other axle{} ({}))",
                  TireParameters::Of(axle.tires).name, &axle - all.otherAxles.data() + 1,
                  GetNode().name);
    });
}

void CarDynamics::FixedUpdate() {
    body->SetCenterOfMass(centerOfMass->LocalPosition());
    velo = std::abs(Dot(body->Velocity(), GetNode().Forward()));
    WeighAxles();
    forceFeedback = enableForceFeedback ? SteeringMoment() : 0;
    if (exhaustManager) {
        exhaustManager->EmitSmoke(drivetrain->throttle,
                                  drivetrain->currentPower / drivetrain->maxPower);
    }
}

void CarDynamics::WeighAxles() {
    const float front = MeanOf(axles->frontAxle.wheels, &Wheel::normalForce);
    const float rear = MeanOf(axles->rearAxle.wheels, &Wheel::normalForce);
    // With no load on either end, the last share is kept instead of dividing by zero; loadRatio
    // likewise keeps its value while the rear bears nothing.
    if (front + rear != 0) frontRearWeightRepartition = RoundTo(front / (front + rear), 2);
    if (rear != 0) loadRatio = front / rear;

    // The ratio at rest, as if the axles stood a metre before and behind the origin.
    const float offset = restingCenterOfMass.z;
    const float restingRatio = offset == 1 ? 0 : (1 + offset) / (1 - offset);
    // With the centre 0.2 m ahead, restingRatio is 1.2 / 0.8 = 1.5, and a quarter of the way to 1
    // makes balance 1.375.
    const float balance = Lerp(restingRatio, 1, 0.25f);
    // Peaks where loadRatio equals balance. For a balance of 1.375, a ratio of 0.6 gives 1.375 -
    // 0.775 = 0.6, while 1.5 gives 1.25, held to 1.
    factor = Clamp(balance - std::abs(balance - loadRatio), 0.25f, 1);
}

float CarDynamics::SteeringMoment() const {
    float sum = 0;
    int count = 0;
    for (const Handle<Wheel>& wheel : axles->allWheels) {
        // Wheels that cannot steer would only dilute the mean.
        if (wheel->maxSteeringAngle == 0) continue;
        sum += wheel->Mz;
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

float CarDynamics::LateralSlipVeloRearWheels() const {
    return MeanOf(axles->rearAxle.wheels, &Wheel::wheelRoadVeloLat);
}

float CarDynamics::SlipVelo() const {
    return MeanOf(axles->allWheels, &Wheel::slipVelo);
}

float CarDynamics::GetCentrifugalAccel() const {
    return MeanOf(axles->allWheels, &Wheel::Fy) / body->Mass();
}

bool CarDynamics::AnyWheelOnGround() const {
    return std::ranges::any_of(axles->allWheels, &Wheel::onGroundDown);
}

Vector3 CarDynamics::BoundingSize() const {
    Vector3 size;
    for (const Handle<Collider>& collider : GetNode().GetComponentsInChildren<Collider>()) {
        if (collider->GetNode().GetLayer() != Layer::Wheel && !collider->GetComponent<FuelTank>()) {
            // Extents are added, not merged: colliders 2 m and 3 m long give 5 m even where they
            // overlap.
            size += collider->WorldBounds().Size();
        }
    }
    return size;
}

float RoundTo(float value, int decimals) {
    // Negative decimals count as 0. With 2 decimals, 0.456 becomes 45.6, then 46, then 0.46.
    const float scale = std::pow(10.0f, static_cast<float>(std::max(decimals, 0)));
    return Round(value * scale) / scale;
}

}  // namespace quib
