/*
 * Multiplies a base amount by factors for difficulty, placing and world to get the payout of one
 * lap or one gate, and builds the payout of a whole race or course from that. Everything is
 * computed from the struct's fields, and nothing is changed.
 */
#include "workshop/objectives/objective_valuations.h"

#include <algorithm>
#include <cmath>

namespace quib {

float ObjectiveValuations::LevelFactor(float cap) const {
    // With a multiplier of 2 and a cap of 1.5 the factor is 1.5. A world outside the list makes
    // at() throw.
    return std::min(levelMultipliers.at(levelNumber), cap);
}

float ObjectiveValuations::CalcTimedPayout(ObjectiveDifficulty difficulty) const {
    return timedBase * timedDifficultyMultipliers[static_cast<int>(difficulty)] *
           LevelFactor(timedUseLevelMultiplier);
}

float ObjectiveValuations::CalcTimedPayout(int laps, ObjectiveDifficulty difficulty,
                                           ObjectivePlacing placing) const {
    const float oneLap =
        CalcTimedPayout(difficulty) * timedPlacingMultipliers[static_cast<int>(placing)];
    // The lap bonus compounds and applies to all laps: 3 laps at 1.1 pay 1.21 * 3 = 3.63 times one
    // lap.
    return laps < 2 ? oneLap : oneLap * std::pow(timedLapMultiplier, laps - 1.0f) * laps;
}

float ObjectiveValuations::CalcChallengePayout(ObjectiveDifficulty difficulty,
                                               bool isFinish) const {
    const float gate = challengeBase *
                       challengeDifficultyMultipliers[static_cast<int>(difficulty)] *
                       LevelFactor(challengeUseLevelMultiplier);
    return isFinish ? gate * challengeFinishMultiplier : gate;
}

float ObjectiveValuations::CalcChallengePayout(ObjectiveDifficulty difficulty, int gates) const {
    // Of 5 gates, the start pays nothing, 3 pay the plain rate and the last pays the finish rate.
    return CalcChallengePayout(difficulty, false) * (gates - 2) +
           CalcChallengePayout(difficulty, true);
}

}  // namespace quib
