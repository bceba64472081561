// The rope and its pull.
#include "platform/render.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kShortestRope = 0.5f;
constexpr float kMaxStretch = 10;
constexpr float kWorkingThrottle = 0.2f;
constexpr float kObstacleHeight = 10;  ///< The highest that the rope is lifted, m.
constexpr float kRopeClearance = 0.1f;

}  // namespace

float Winch::GetTruckMass() const {
    float mass = 0;
    for (const auto& body : truckBody->GetNode().GetComponentsInChildren<Rigidbody>()) {
        mass += body->Mass();
    }
    return mass;
}

// From the flag towards the winch, the rope is laid on top of whatever hides the winch.
void Winch::LayRope() {
    const Vector3 drum = GetNode().Position();
    Vector3 lastRest = winchFlag->Position();
    std::vector<Vector3>& points = line->points;
    points.assign(1, lastRest);
    for (int i = 1; i < lineSegments - 1; ++i) {
        Vector3 point = Lerp(lastRest, drum, static_cast<float>(i) / lineSegments);
        if (Physics::Raycast(lastRest, Normalize(drum - lastRest), Distance(drum, lastRest),
                             objectMask, Triggers::Ignore)) {
            if (const auto top = Physics::Raycast(point + kUp * kObstacleHeight, -kUp,
                                                  kObstacleHeight, objectMask, Triggers::Ignore)) {
                lastRest = point = top->point + kUp * kRopeClearance;
            }
        }
        points.push_back(point);
    }
    pullDirection = Normalize(points.back() - drum);
    points.push_back(drum);
    AimLink(points[1]);
}

void Winch::FixedUpdate() {
    if (!isPlaced || !winchFlag) return;
    ropeLength = Clamp(ropeLength, kShortestRope, maxWinchDistance);
    const float before = ropeLength;
    const float distance = Distance(GetNode().Position(), winchFlag->Position());
    if (anchorBody) {
        PullTowardsTruck(distance);
    } else {
        PullTowardsFixedAnchor(distance);
    }
    ropeRun += std::abs(ropeLength - before);
}

void Winch::PullTowardsFixedAnchor(float distance) {
    const Drivetrain& drivetrain = *truckBody->GetComponent<Drivetrain>();
    const Vector3 velocity = truckBody->Velocity();
    const bool isLeaving = Dot(velocity, pullDirection) < 0;
    const float stretch = Clamp(distance - ropeLength, 0, kMaxStretch);

    if (drivetrain.throttle <= kWorkingThrottle) {
        if (!isLeaving) return;
    } else if (drivetrain.gearRatios[drivetrain.gear] > 0) {
        if (SqrLength(velocity) >= maxSpeed && !isLeaving) return;
        ropeLength = std::min(ropeLength - winchSpeed * Time::fixedStep, distance);
    } else if (distance <= maxWinchDistance) {
        ropeLength = distance;
        return;
    }
    // A metre of stretch carries the truck's weight.
    const float pull = truckMass * Length(velocity - Physics::kGravity) * Time::fixedStep * stretch;
    truckBody->AddForceAtPosition(pullDirection * pull, GetNode().Position(), forceMode);
}

// The other player's device moves the other truck, so only our share of the pull is applied.
void Winch::PullTowardsTruck(float distance) {
    const Vector3 relative = truckBody->Velocity() - anchorBody->Velocity();
    const float jerk =
        Distance(relative, std::exchange(pastRelativeVelocity, relative)) / Time::fixedStep;
    if (SqrLength(relative) >= 0.5f * maxSpeed && Dot(relative, pullDirection) >= 0) return;

    const float pull = forceOfWinch * Time::fixedStep * anchorBody->Mass() *
                       (jerk + Length(Physics::kGravity)) * Clamp01(distance - ropeLength);
    const Handle<TruckMainMaster> master = TruckMainMaster::Instance();
    const float limit = master ? master->maxWinchForceLocal : kInfinity;
    truckBody->AddForceAtPosition(pullDirection * std::min(pull, limit), GetNode().Position(),
                                  forceMode);
}

}  // namespace quib
