#include "controls/cameras/camera_behaviour.h"

#include "controls/own_truck.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

constexpr float kProbeHeight = 10;  ///< m.
constexpr float kSurfaceClearance = 1;
constexpr float kLensRadius = 0.4f;  ///< Holds the near clip plane, m.
/// A truck that is further off than this has been put somewhere else, m.
constexpr float kLostDistance = 40;

}  // namespace

void CameraBehaviour::SetCameraTarget(Node& node) {
    targetNode = node;
    targetBody = node.GetComponent<Rigidbody>();
}

bool CameraBehaviour::FindTarget() {
    // Not the override, which moves the mount: a camera that finds its own truck is placed already.
    if (!targetNode && OwnTruck()) CameraBehaviour::SetCameraTarget(*OwnTruck());
    return targetNode && targetBody;
}

void ChaseCamera::OnEnable() {
    shownPosition = GetNode().LocalPosition();
    hasShot = false;
}

void ChaseCamera::FixedUpdate() {
    if (!FindTarget()) return;
    const bool wasMoved =
        std::exchange(shownPosition, GetNode().LocalPosition()) != GetNode().LocalPosition();
    const Vector3 from = wasMoved ? GetNode().Position() : current.position;
    const bool isLost =
        (!hasShot && !wasMoved) || Distance(from, targetBody->Position()) > kLostDistance;
    previous = std::exchange(current, KeptInSight(Step(isLost ? RestPosition() : from)));
    if (wasMoved || isLost) previous = current;
    hasShot = true;
}

void ChaseCamera::LateUpdate() {
    if (!hasShot) FixedUpdate();
    if (!hasShot || shownPosition != GetNode().LocalPosition()) return;
    GetNode().SetPosition(Lerp(previous.position, current.position, Time::StepFraction()));
    GetNode().LookAt(Lerp(previous.lookPoint, current.lookPoint, Time::StepFraction()));
    shownPosition = GetNode().LocalPosition();
}

ChaseCamera::Shot ChaseCamera::KeptInSight(Shot shot) const {
    const Vector3 sight = shot.position - shot.lookPoint;
    const auto hit = Physics::SphereCast(shot.lookPoint, kLensRadius, Normalize(sight),
                                         Length(sight), layerMask, Triggers::Ignore);
    if (hit && hit->distance > 0) shot.position = shot.lookPoint + Normalize(sight) * hit->distance;
    // A thin line past the trees and buildings: it seldom meets a trunk, which would make the
    // camera jump, but never misses a wall, which would hide the truck.
    const Vector3 kept = shot.position - shot.lookPoint;
    const auto wall = Physics::Raycast(shot.lookPoint, Normalize(kept), Length(kept) + kLensRadius,
                                       MaskOf(Layer::Scenery), Triggers::Ignore);
    if (wall) {
        shot.position =
            shot.lookPoint + Normalize(kept) * std::max(wall->distance - kLensRadius, 0.0f);
    }
    // A camera that swings round the truck, as when it backs up fast, goes over the bodywork and
    // not through it.
    const Bounds body = BodyBounds();
    if (!body.IsEmpty()) {
        const Bounds room = Bounds::Around(body.Center(), body.Size() + Vector3(2 * kLensRadius));
        if (room.Contains(shot.position)) shot.position.y = room.max.y;
    }
    return shot;
}

Bounds ChaseCamera::BodyBounds() const {
    // Walked in place every step, so that following a truck allocates nothing.
    Bounds body;
    targetNode->Visit([&body](Node& node) {
        if (node.GetLayer() != Layer::TruckBody) return;
        const Handle<Collider> part = node.GetComponent<Collider>();
        if (part && !part->IsTrigger()) body.Enclose(part->WorldBounds());
    });
    return body;
}

bool ChaseCamera::IsInReverseGear() const {
    const auto drivetrain = targetNode->GetComponent<Drivetrain>();
    return drivetrain && drivetrain->gear == 0;
}

Vector3 ChaseCamera::KeptAbove(Vector3 point, LayerMask surfaces) {
    const auto hit = Physics::Raycast(point + kUp * kProbeHeight, -kUp,
                                      kProbeHeight + kSurfaceClearance, surfaces);
    return hit ? hit->point + kUp * kSurfaceClearance : point;
}

}  // namespace quib
