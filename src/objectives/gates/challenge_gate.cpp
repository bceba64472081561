/*
 * Splits the value that UpdateManager gives for a challenge in the current world among its gates.
 */
#include "objectives/gates/challenge_gate.h"

#include "online/update_manager.h"
#include "world/levels/level_manager.h"

namespace quib {

int ChallengeGate::CourseValue() const {
    return UpdateManager::Instance()->GetChallengeMoneyValue(
        LevelManager::Instance()->currentLevelIndex, groupID);
}

int ChallengeGate::CalcGateValue() const {
    const int gatesOnTheWay = GetNode().Parent()->ChildCount() - 2;
    // A course worth 101 with two gates on the way pays 51 at the finish and 25 at each of those.
    const int half = CeilToInt(CourseValue() * 0.5f);
    if (isFinish) return gatesOnTheWay > 0 ? half : 2 * half;
    return gatesOnTheWay > 0 ? (CourseValue() - half) / gatesOnTheWay : 0;
}

}  // namespace quib
