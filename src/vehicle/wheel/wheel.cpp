#include "vehicle/wheel/wheel.h"

#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/liquids/liquid_force_manager.h"
#include "world/marks/mudmarks.h"

namespace quib {
namespace {

/// Where a front wheel's probes start, in degrees from straight up towards the front. Each crosses
/// the wheel through its hub. A rear wheel's are their mirror image.
constexpr float kFrontProbeAngles[] = {-25, -145, 95};
constexpr float kRearProbeAngles[] = {25, -95, 145};
constexpr float kMudRayHeight = 10;

// A tread that slides through mud digs as it goes, and a wheel that rolls on climbs out of its hole
// within about its own contact patch.
constexpr float kDigPerSlip = 0.04f;  ///< m of depth per m slid.
constexpr float kRutLength = 0.6f;    ///< m rolled.
constexpr float kDeepestDig = 1;      ///< Of the radius: down to the hub.
constexpr float kCreepSpeed = 0.3f;   ///< Below it the mud ahead gives way in proportion, m/s.

constexpr const char* kPositionNames[] = {"FRONT_LEFT", "FRONT_RIGHT", "REAR_LEFT", "REAR_RIGHT"};

}  // namespace

void Wheel::FindParts() {
    body = GetComponentInParent<Rigidbody>();
    joint = body ? body->GetComponent<ConfigurableJoint>() : nullptr;
    chassis = GetComponentInParent<CarDynamics>();
    drivetrain = GetComponentInParent<Drivetrain>();
    truckMainSlave = GetComponentInParent<TruckMainSlave>();
}

void Wheel::Init() {
    FindParts();
    radiusLoaded = rollingRadius = radius;
    if (rimRadius == 0) rimRadius = 0.735f * radius;
    // A lighter wheel would overshoot the road's speed within one step.
    mass = std::max(mass, 50 * RelativeStep());
    rotationalInertia = std::max(rotationalInertia, 0.5f * mass * Square(radius));
    looks = Random(static_cast<uint64_t>(wheelPos));
    SetTireStiffness();
    if (!model) {
        Log::Warning("Veltrac: wheel model in {} is missing. Using empty object ({})",
                     kPositionNames[static_cast<int>(wheelPos)], chassis->GetNode().name);
    }
}

void Wheel::SetTireStiffness() {
    radialDampingRatio = 0.6f;
    sidewallHeight = radius - rimRadius;
    criticalDamping = 2 * std::sqrt(mass * verticalTireStiffness);
    lateralTireStiffness = longitudinalTireStiffness = 0;
}

float Wheel::SteerAngle() const {
    const float angle = maxSteeringAngle * steering;
    if (ackermann <= 0 || angle == 0) return angle;
    // The lock is the angle of the axle's middle, so the truck turns as tightly as it always did.
    const bool isOutside = steering > 0 ? !IsRight() : IsRight();
    const float toCentre = 1 / std::tan(std::abs(angle) * kDegToRad);
    const float own = toCentre + (isOutside ? 0.5f : -0.5f) * ackermann;
    return std::copysign(std::atan2(1.0f, std::max(own, 0.01f)) * kRadToDeg, angle);
}

Corner Wheel::GetCorner() const {
    if (IsFront()) return IsRight() ? Corner::FrontRight : Corner::FrontLeft;
    return IsRight() ? Corner::RearRight : Corner::RearLeft;
}

void Wheel::FixedUpdate() {
    if (!IsSuspensionLoaded(wheelType)) return;
    const Hub hub = ReadHub();
    const float frictionTorque = FrictionTorque();

    const bool wasOnGround = std::exchange(onGroundDown, isSphereCasting && ProbeGround(hub));
    groundPoint -= kUp * sunk;  // What it has dug away no longer holds it up.
    // A parked truck sleeps, and must not be left in the air when what it stands on moves away.
    if (onGroundDown != wasOnGround) body->WakeUp();
    if (onGroundDown) {
        StandOnGround(hub, frictionTorque);
    } else {
        LeaveGround();
        angularVelocity = SpinAfter(lockingTorqueImpulse, frictionTorque);
    }
    WadeThroughMud(hub);
}

Wheel::Hub Wheel::ReadHub() const {
    const Vector3 position = GetNode().Position();
    const Quaternion facing = GetNode().Rotation();
    return {.position = position,
            .rotation = facing,
            .up = facing * kUp,
            .steeredRight = facing * (AngleAxis(SteerAngle(), kUp) * kRight),
            .velocity = body->PointVelocity(position)};
}

bool Wheel::ProbeGround(const Hub& hub) {
    Vector3 pointSum;
    Vector3 normalSum;
    float count = 0;
    for (const float angle : IsFront() ? kFrontProbeAngles : kRearProbeAngles) {
        const Vector3 outward = AngleAxis(angle, hub.steeredRight) * hub.up;
        const std::optional<RaycastHit> hit =
            Physics::SphereCast(hub.position + radius * outward, 0.5f * radius, -outward,
                                1.5f * radius, layerMask, Triggers::Ignore);
        if (!hit) continue;
        TakeSurface(*hit->collider);
        // A probe that starts inside something says nothing about where its surface is.
        if (hit->distance <= 0) continue;
        pointSum += hit->point;
        normalSum += hit->normal;
        ++count;
    }
    if (count == 0) return false;
    groundPoint = pointSum / count;
    groundNormal = normalSum / count;
    return true;
}

void Wheel::TakeSurface(const Collider& ground) {
    const std::vector<MyPhysicMaterial>& table = chassis->physicMaterials;
    if (table.empty() || !ground.material || ground.material == surface.physicMaterial) return;
    const auto entry = std::ranges::find(table, ground.material, &MyPhysicMaterial::physicMaterial);
    surface = entry == table.end() ? table.front() : *entry;
    surfaceType = surface.surfaceType;
}

float Wheel::FrictionTorque() const {
    const float rolling = normalForce * surface.rollingFriction * radiusLoaded;
    return wheelFrictionTorque + rolling + 2 * brakeFrictionTorque * brake +
           2 * handbrakeFrictionTorque * handbrake;
}

float Wheel::SpinAfter(float impulse, float frictionTorque) const {
    const float inertia = rotationalInertia + drivetrainInertia;
    return MoveTowards(angularVelocity + impulse / inertia, 0,
                       frictionTorque * Time::fixedStep / inertia);
}

// The slip that has built up is kept, and carries over into the next contact.
void Wheel::LeaveGround() {
    normalForce = Fx = Fy = wheelImpulse = 0;
    wheelTireVelo = wheelRoadVelo = wheelRoadVeloLat = absRoadVelo = slipVelo = 0;
    slipRatio = slipAngle = idealSlipRatio = idealSlipAngle = longitudinalSlip = lateralSlip = 0;
    radiusLoaded = radius;
    rimScraping = false;
    lastSkid = -1;
}

void Wheel::WadeThroughMud(const Hub& hub) {
    const float reach = kMudRayHeight + 1.025f * radius;
    const Handle<Mudmarks> ruts = Mudmarks::Instance();
    const std::optional<RaycastHit> mud =
        Physics::Raycast(hub.position + kUp * kMudRayHeight, -kUp, reach,
                         ruts ? ruts->layerMask : MaskOf(Layer::ThickMud));
    isInMud = mud && mud->collider->GetNode().GetLayer() == Layer::ThickMud;
    if (!isInMud) {
        if (ruts) lastMud = ruts->AddSkidMark(mudPoint, -1, kUp, -1, lastMud, GetCorner());
        sunk = 0;
        return;
    }
    Dig(hub);

    mudPoint = mud->point;
    mudDepth = onGroundDown ? Distance(groundPoint, mudPoint) : (reach - mud->distance) * 0.25f;
    const bool isSubmerged = mudDepth >= 2 * radius;
    if (truckMainSlave) truckMainSlave->AddMud(mudDepth);
    if (ruts) {
        if (!isSubmerged) ruts->MARK_WIDTH = width;
        lastMud = ruts->AddSkidMark(mudPoint, mudDepth, mud->normal, 1, lastMud, GetCorner());
    }
    if (const auto liquids = LiquidForceManager::Instance()) {
        const LiquidForceManager::Wader wader{*body, joint ? joint->massScale : 1, hub.position,
                                              radius, width};
        isSubmerged ? liquids->AddLiquidForceSubmerged(wader, mudDepth)
                    : liquids->AddLiquidForce(wader, mudDepth);
    }
}

void Wheel::Dig(const Hub& hub) {
    if (!onGroundDown) return;
    const float deepest = kDeepestDig * radius;
    const float digging = kDigPerSlip * slipVelo * (1 - sunk / deepest);
    const float climbing = sunk * std::abs(wheelRoadVelo) / kRutLength;
    sunk = Clamp(sunk + (digging - climbing) * Time::fixedStep, 0, deepest);

    const Vector3 level = hub.velocity - kUp * Dot(hub.velocity, kUp);
    const float speed = Length(level);
    if (speed <= 0) return;
    const float push = normalForce * std::sqrt(sunk / (2 * radius));
    body->AddForceAtPosition(-level / speed * push * std::min(speed / kCreepSpeed, 1.0f),
                             hub.position);
}

}  // namespace quib
