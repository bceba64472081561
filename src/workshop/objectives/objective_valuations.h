/// Formulas for what objectives might pay, for trying out a scale of rewards. The game's own
/// rewards come from the remote settings.
#pragma once

#include <array>
#include <vector>

namespace quib {

enum class ObjectiveDifficulty { Easy, Medium, Hard, Extreme, Impossible };
enum class ObjectivePlacing { None, Bronze, Silver, Gold };

struct ObjectiveValuations {
    using ByDifficulty = std::array<float, 5>;

    int levelNumber = 0;                  ///< The world that is valued.
    std::vector<float> levelMultipliers;  ///< By world. Each "UseLevelMultiplier" caps it.

    float timedBase = 0;
    ByDifficulty timedDifficultyMultipliers{};
    std::array<float, 4> timedPlacingMultipliers{};
    float timedLapMultiplier = 0;  ///< Applied once for each lap after the first.
    float timedUseLevelMultiplier = 0;

    float challengeBase = 0;  ///< For one gate.
    ByDifficulty challengeDifficultyMultipliers{};
    float challengeFinishMultiplier = 0;
    float challengeUseLevelMultiplier = 0;

    float collectableBase = 0;
    float collectableUseLevelMultiplier = 0;
    float secretBase = 0;
    float secretUseLevelMultiplier = 0;
    float timeDrivenBase = 0;

    float CalcTimedPayout(ObjectiveDifficulty difficulty) const;
    float CalcTimedPayout(int laps, ObjectiveDifficulty difficulty, ObjectivePlacing placing) const;
    /// For one gate.
    float CalcChallengePayout(ObjectiveDifficulty difficulty, bool isFinish) const;
    /// For a whole course, whose start gate pays nothing.
    float CalcChallengePayout(ObjectiveDifficulty difficulty, int gates) const;
    float CalcCollectablePayout() const {
        return collectableBase * LevelFactor(collectableUseLevelMultiplier);
    }
    float CalcSecretPayout() const { return secretBase * LevelFactor(secretUseLevelMultiplier); }
    float CalcTimeDrivenPayout() const { return timeDrivenBase; }

private:
    float LevelFactor(float cap) const;
};

}  // namespace quib
