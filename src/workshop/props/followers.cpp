/*
 * Turns a node to face another, or shifts it by as much as another has moved since the last
 * physics step.
 */
#include "workshop/props/followers.h"

namespace quib {

void MoveRoation::Update() {
    constexpr Vector3 kTurns[] = {kZero, {0, -90, 0}, {0, 0, 90}, {0, 0, -90}, {90, 0, 0}, kZero};
    GetNode().LookAt(target->Position(), main->Up());
    GetNode().Rotate(kTurns[static_cast<int>(upDirection)]);
}

void TargetFollower::FixedUpdate() {
    if (!Target) return;
    const Vector3 position = Target->Position();
    // With no earlier position stored, the current one stands in, so the first step moves nothing.
    const Vector3 movement =
        position - std::exchange(oldTargetPosition, position).value_or(position);
    GetNode().SetPosition(GetNode().Position() +
                          movement * Vector3(FollowTargetX, FollowTargetY, FollowTargetZ));
}

}  // namespace quib
