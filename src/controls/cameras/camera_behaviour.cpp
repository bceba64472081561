#include "controls/cameras/camera_behaviour.h"

#include "controls/own_truck.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "vehicle/drivetrain.h"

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
    if (!targetNode && OwnTruck()) SetCameraTarget(*OwnTruck());
    return targetNode && targetBody;
}

void ChaseCamera::FixedUpdate() {
    if (!FindTarget()) return;
    Vector3 from = current.position;
    bool isCut = true;
    if (!shownPosition || Distance(from, targetBody->Position()) > kLostDistance) {
        from = RestPosition();
    } else if (*shownPosition != GetNode().LocalPosition()) {
        from = GetNode().Position();
    } else {
        isCut = false;
    }
    previous = std::exchange(current, KeptInSight(Step(from)));
    if (isCut) previous = current;
    shownPosition = GetNode().LocalPosition();
}

void ChaseCamera::LateUpdate() {
    if (!shownPosition) FixedUpdate();
    if (shownPosition != GetNode().LocalPosition()) return;
    GetNode().SetPosition(Lerp(previous.position, current.position, Time::StepFraction()));
    GetNode().LookAt(Lerp(previous.lookPoint, current.lookPoint, Time::StepFraction()));
    shownPosition = GetNode().LocalPosition();
}

ChaseCamera::Shot ChaseCamera::KeptInSight(Shot shot) const {
    const Vector3 sight = shot.position - shot.lookPoint;
    const auto hit = Physics::SphereCast(shot.lookPoint, kLensRadius, Normalize(sight), Length(sight), layerMask, Triggers::Ignore);
    if (hit && hit->distance > 0) shot.position = shot.lookPoint + Normalize(sight) * hit->distance;
    return shot;
}

bool ChaseCamera::IsInReverseGear() const {
    const auto drivetrain = targetNode->GetComponent<Drivetrain>();
    return drivetrain && drivetrain->gear == 0;
}

Vector3 ChaseCamera::KeptAbove(Vector3 point, LayerMask surfaces) {
    const auto hit = Physics::Raycast(point + kUp * kProbeHeight, -kUp, kProbeHeight + kSurfaceClearance, surfaces);
    return hit ? hit->point + kUp * kSurfaceClearance : point;
}

}  // namespace quib
