/*
 * Turns a lifetime total into the number of tiers reached on its ladder, and stores that number in
 * Preferences under the ladder's id only when it has grown. A smaller total therefore takes no
 * tier away.
 */
#include "online/achievements/achievement_manager.h"

#include "online/achievements/achievements_gui.h"
#include "platform/preferences.h"
#include "platform/scene/node.h"

namespace quib {

// The header's Check methods pick a ladder by its position, so the order must stay. A changed id
// would lose the progress stored under the old one.
const std::array<AchievementManager::Ladder, 3> AchievementManager::kLadders{{
    {"AchievementOverallDistance",
     "Miles in all: {}",
     "explore",
     true,
     {{{50, "Day Tripper"},
       {100, "Wanderer"},
       {500, "Pathfinder"},
       {1000, "Overlander"},
       {3000, "Coast to Coast"}}}},
    {"AchievementTruckDistance",
     "Miles in one truck: {}",
     "local_shipping",
     false,
     {{{1, "Test Drive"},
       {10, "Run In"},
       {25, "Daily Driver"},
       {60, "Old Faithful"},
       {100, "Inseparable"}}}},
    {"AchievementMoneyEarned",
     "Money earned: {}",
     "monetization_on",
     false,
     {{{10'000, "Pocket Money"},
       {60'000, "Breadwinner"},
       {150'000, "Well Off"},
       {500'000, "Mud Baron"},
       {1'000'000, "Millionaire"}}}},
}};

int AchievementManager::TiersUnlocked(const Ladder& ladder) {
    return Preferences::GetInt(ladder.id);
}

void AchievementManager::Check(const Ladder& ladder, float total) {
    const auto reached =
        static_cast<int>(std::ranges::count_if(ladder.tiers, [&](const Tier& tier) {
            // Exactly 100 overall miles passes only the 50 tier and gives 1, while exactly 10
            // miles in one truck gives 2.
            return ladder.mustExceed ? total > tier.threshold : total >= tier.threshold;
        }));
    if (reached > TiersUnlocked(ladder)) Preferences::SetInt(ladder.id, reached);
}

void AchievementManager::ShowAchievements() {
    if (const auto list = AchievementsGUI::Instance()) list->GetNode().SetActive(true);
}

}  // namespace quib
