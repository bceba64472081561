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
constexpr float kTouching = 0.01f;   ///< m.
/// Nearer the truck than this, a camera that was pulled in goes round or over what pushed it, m.
constexpr float kNearest = 4;
constexpr float kMostRise = 8;    ///< Over where it was going, m.
constexpr float kSwingStep = 15;  ///< Round the truck, degrees.
constexpr float kMostSwing = 75;
constexpr int kHalvings = 6;  ///< Of a rise or a swing: to some 12 cm or a quarter of a degree.
/// Crowns have no solid collider, but hide the truck as well as a wall does.
constexpr LayerMask kLeaves = MaskOf(Layer::Treetop);
/// What the lens feels at its sides besides the camera's own layers; crowns count only ahead of it.
constexpr LayerMask kWalls = MaskOf(Layer::Scenery, Layer::Hoop);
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
    const Vector3 look = shot.lookPoint, wanted = shot.position;
    const Vector3 sight = Normalize(wanted - look);
    shot.position = look + sight * FreeSight(look, wanted, kLeaves);
    // Pulled in close, the camera would see little but the truck's roof, and with the lens against
    // a wall, the inside of the wall. It swings round the truck instead, or failing that looks down
    // from over what is in the way, and only failing both goes through leaves.
    if (Distance(shot.position, look) < kNearest || LensTouches(shot.position, sight)) {
        if (const auto clear = SwungIntoSight(look, wanted)) {
            shot.position = *clear;
        } else if (const auto over = RaisedIntoSight(look, wanted)) {
            shot.position = *over;
        } else {
            shot.position = look + sight * FreeSight(look, wanted, 0);
        }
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

float ChaseCamera::FreeSight(Vector3 look, Vector3 eye, LayerMask leaves) const {
    const float length = Distance(look, eye);
    const Vector3 sight = Normalize(eye - look);
    if (sight == kZero) return 0;
    float free = length;
    // A truck parked under a low crown, or against a rock, is inside what the sphere touches at
    // once, and that must not pull the camera into its cab.
    for (const LayerMask felt : {layerMask | MaskOf(Layer::Hoop), leaves}) {
        const auto hit =
            felt ? Physics::SphereCast(look, kLensRadius, sight, free, felt, Triggers::Ignore)
                 : std::nullopt;
        if (hit && hit->distance > 0) free = hit->distance;
    }
    // A thin line past the trees and buildings: it seldom meets a trunk, which would make the
    // camera jump, but never misses a wall, which would hide the truck.
    const auto wall =
        Physics::Raycast(look, sight, free + kLensRadius, MaskOf(Layer::Scenery), Triggers::Ignore);
    if (wall) free = std::max(wall->distance - kLensRadius, 0.0f);
    return free;
}

bool ChaseCamera::LensTouches(Vector3 eye, Vector3 sight) const {
    // The near plane reaches out to the sides as far as it lies ahead.
    Vector3 across = Normalize(Cross(kUp, sight));
    if (across == kZero) across = kRight;
    const Vector3 over = Normalize(Cross(sight, across));
    for (const Vector3 side : {across, -across, over, -over}) {
        if (Physics::SphereCast(eye, kLensRadius, side, kTouching, layerMask | kWalls,
                                Triggers::Ignore))
            return true;
    }
    return false;
}

bool ChaseCamera::IsInSight(Vector3 look, Vector3 eye) const {
    return FreeSight(look, eye, kLeaves) >= Distance(look, eye) - kTouching &&
           !LensTouches(eye, Normalize(eye - look));
}

std::optional<Vector3> ChaseCamera::SwungIntoSight(Vector3 look, Vector3 eye) const {
    const auto swung = [&](float degrees) { return look + AngleAxis(degrees, kUp) * (eye - look); };
    for (float turn = kSwingStep; turn <= kMostSwing; turn += kSwingStep) {
        for (const float side : {1.0f, -1.0f}) {
            if (!IsInSight(look, swung(side * turn))) continue;
            // The least turn that clears, so that the camera settles on the edge of what was in
            // the way and does not rock between two steps.
            float blocked = turn - kSwingStep, clear = turn;
            for (int halving = 0; halving < kHalvings; ++halving) {
                const float middle = (blocked + clear) / 2;
                (IsInSight(look, swung(side * middle)) ? clear : blocked) = middle;
            }
            return swung(side * clear);
        }
    }
    return std::nullopt;
}

std::optional<Vector3> ChaseCamera::RaisedIntoSight(Vector3 look, Vector3 eye) const {
    if (!IsInSight(look, eye + kUp * kMostRise)) return std::nullopt;
    // Higher is clearer over walls and trucks, so the lowest clear height is found by halving.
    float blocked = 0, clear = kMostRise;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const float middle = (blocked + clear) / 2;
        (IsInSight(look, eye + kUp * middle) ? clear : blocked) = middle;
    }
    return eye + kUp * clear;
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
