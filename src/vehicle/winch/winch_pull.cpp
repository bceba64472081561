// The rope and its pull.
#include "platform/render.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

constexpr float kShortestRope = 0.5f;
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

Vector3 Winch::HookPoint() const {
    return anchorBody ? anchorBody->GetNode().Position() : winchFlag->Position();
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
    const Vector3 drum = GetNode().Position();
    const Vector3 hook = HookPoint();
    // Against another truck, what counts is how the two move apart.
    const Vector3 velocity =
        truckBody->PointVelocity(drum) - (anchorBody ? anchorBody->PointVelocity(hook) : kZero);
    if (RunsRope(Distance(drum, hook), velocity)) Pull(Distance(drum, hook), velocity);
    ropeRun += std::abs(ropeLength - before);
}

bool Winch::RunsRope(float distance, Vector3 velocity) {
    const bool isLeaving = Dot(velocity, pullDirection) < 0;
    // On another truck the rope keeps its length whatever the controls say: reeling in would drag
    // the two trucks together, and that truck is moved only by its own player's game.
    if (anchorBody) return isLeaving || SqrLength(velocity) < 0.5f * maxSpeed;
    const Drivetrain& drivetrain = *truckBody->GetComponent<Drivetrain>();
    if (drivetrain.throttle <= kWorkingThrottle) return isLeaving;
    if (drivetrain.gearRatios[drivetrain.gear] <= 0) {
        if (distance > maxWinchDistance) return true;
        ropeLength = distance;
        return false;
    }
    if (SqrLength(velocity) >= maxSpeed && !isLeaving) return false;
    // A stalled drum stops turning, or the rope would store a lurch for when the truck comes free.
    const float stalled = distance - StretchFor(StrongestPull(), -Dot(velocity, pullDirection));
    ropeLength = std::max(std::min(ropeLength - winchSpeed * Time::fixedStep, distance), stalled);
    return true;
}

// The rope is a stiff spring with a damper that just keeps it from bouncing, solved for the end of
// the step so that it stays steady however stiff it is. An undamped rope let the truck surge.
Winch::Spring Winch::Rope() const {
    const float rate = 2 * kPi * ropeFrequency;
    const float stiffness = truckMass * rate * rate, damping = 2 * truckMass * rate;
    const float dt = Time::fixedStep;
    return {.perStretch = stiffness / (damping + dt * stiffness),
            .inertia = 1 / truckMass + 1 / (dt * (damping + dt * stiffness))};
}

float Winch::StretchFor(float impulse, float opening) const {
    const Spring rope = Rope();
    return (impulse * rope.inertia - opening) / rope.perStretch;
}

float Winch::StrongestPull() const {
    const float strongest = maxPull * truckMass * Length(Physics::kGravity) * Time::fixedStep;
    const Handle<TruckMainMaster> master = TruckMainMaster::Instance();
    return master && anchorBody ? std::min(strongest, master->maxWinchForceLocal) : strongest;
}

void Winch::Pull(float distance, Vector3 velocity) {
    const float stretch = distance - ropeLength;
    if (stretch <= 0) return;
    const Spring rope = Rope();
    const float opening = -Dot(velocity, pullDirection);
    const float impulse =
        Clamp((opening + stretch * rope.perStretch) / rope.inertia, 0, StrongestPull());
    truckBody->AddForceAtPosition(pullDirection * impulse, GetNode().Position(),
                                  ForceMode::Impulse);
}

}  // namespace quib
