/// The achievements: three ladders of five tiers. The highest tier reached on each is kept with the
/// player's saved values.
#pragma once

#include <array>

namespace quib {

class AchievementManager {
public:
    struct Tier {
        float threshold;
        const char* title;
    };
    struct Ladder {
        const char* id;
        const char* goal;  ///< A format for a tier's threshold.
        const char* icon;
        bool mustExceed;  ///< Reaching a threshold exactly is not enough.
        std::array<Tier, 5> tiers;
    };

    /// Overall miles, miles in one truck, and money earned.
    static const std::array<Ladder, 3> kLadders;

    /// Each takes a lifetime total, and unlocks the highest tier that it reaches.
    static void CheckOverallDistance(float miles) { Check(kLadders[0], miles); }
    static void CheckTruckDistance(float miles) { Check(kLadders[1], miles); }
    static void CheckMoneyEarned(float amount) { Check(kLadders[2], amount); }
    /// A tier counts as unlocked with any above it.
    static int TiersUnlocked(const Ladder& ladder);

    static void ShowAchievements();

private:
    static void Check(const Ladder& ladder, float total);
};

}  // namespace quib
