/*
 * Refreshes the rows whenever the list is enabled, giving each its ladder's icon or a lock.
 */
#include "online/achievements/achievements_gui.h"

#include "platform/ui/widgets/sprite.h"

namespace quib {

void AchievementsGUI::OnEnable() {
    for (const Row& row : rows) {
        // Tiers count from 0: with 2 unlocked, tiers 0 and 1 are open.
        const bool isUnlocked = row.tier < AchievementManager::TiersUnlocked(*row.ladder);
        row.icon->icon = isUnlocked ? row.ladder->icon : "lock";
        row.icon->color = isUnlocked ? unlockedColor : lockedColor;
    }
}

}  // namespace quib
