/*
 * Lines both sides of a course's first leg with flags, one from each pair. PlaceFlags stores the
 * two gates, which Update needs when placeNow asks for a repeat, so it must have been called
 * before that.
 */
#include "objectives/guidance/start_flags.h"

#include "platform/physics/casts.h"
#include "platform/random.h"

namespace quib {

void StartFlags::Update() {
    if (std::exchange(placeNow, false)) PlaceFlags(*start, *next);
}

void StartFlags::PlaceFlags(Node& startGate, Node& nextGate) {
    start = startGate;
    next = nextGate;
    Random::Shared().Shuffle(flagPairs);
    GetNode().SetActive(true);
    // The flags are posed relative to this node, so it moves first; the levelled direction keeps
    // the rows from tilting.
    GetNode().SetPose(start->Position(),
                      LookRotation(ProjectOnPlane(next->Position() - start->Position(), kUp)));
    for (int i = 0; const FlagPair& pair : flagPairs) {
        const bool isRight = i % 2 == 0;
        pair.right->SetActive(isRight);
        pair.left->SetActive(!isRight);
        // Pairs 0 and 1 form row 0, right then left; pairs 2 and 3 form row 1.
        PlaceFlag(isRight ? *pair.right : *pair.left, isRight, i++ / 2);
    }
}

void StartFlags::PlaceFlag(Node& flag, bool isRight, int row) const {
    constexpr float kScatter = 10;  // Degrees.
    constexpr float kReach = 100;   // For the ground, up and down, m.
    const float side = startingWidth + increasingWidth * row;
    const float yaw = flagAngle + (isRight ? 180 : 0) + Random::Shared().Range(-kScatter, kScatter);
    flag.SetLocalPose({isRight ? side : -side, 0, startingDistance + distanceInBetween * row},
                      Euler(0, yaw, 0));
    // Where no ground is hit, the flag stays at the start gate's height.
    if (const auto ground = Physics::Raycast(flag.Position() + kUp * kReach, -kUp, 2 * kReach, mask,
                                             Triggers::Ignore)) {
        flag.SetPosition(ground->point);
    }
}

}  // namespace quib
