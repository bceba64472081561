/*
 * Builds a dialog with one column for each ladder in AchievementManager::kLadders and one box for
 * each tier, and a Close button that deactivates it. Every box hands its ladder, tier index and
 * lock icon to the AchievementsGUI on the dialog's node, which also holds the locked and unlocked
 * colours.
 */
#include "content/screens/achievements_screen.h"

#include <fmt/format.h>

#include "content/ui/kit.h"
#include "online/achievements/achievements_gui.h"
#include "platform/text.h"

namespace quib {

void AddAchievementsScreen(Node& overlay) {
    const Theme& theme = GetTheme();
    kit::DialogParts dialog = kit::Dialog(overlay, "Achievements", "Achievements", {920, 540});
    auto& list = dialog.node.AddComponent<AchievementsGUI>();
    list.lockedColor = theme.mutedText.WithAlpha(0.5f);
    list.unlockedColor = theme.accent;
    kit::Button(dialog.body.BottomRow(), "Close", "Close")
        .onClick.Subscribe(&list, [&node = dialog.node] { node.SetActive(false); });

    const auto& ladders = AchievementManager::kLadders;
    const std::vector<Slot> columns = dialog.body.Columns(ladders.size());
    for (size_t column = 0; column < ladders.size(); ++column) {
        const AchievementManager::Ladder& ladder = ladders[column];
        // index moves on where the row is stored, after the tier has been read. Leaving an
        // iteration before that point would give the next cell the same tier again.
        for (int index = 0; const Slot& cell : columns[column].Cells(1, ladder.tiers.size())) {
            const AchievementManager::Tier& tier = ladder.tiers[index];
            Slot row = Slot(kit::Box(cell, tier.title, theme.control)).Inset(12, 8);
            list.rows.push_back({&ladder, index++, kit::Icon(row.Left(32), "Icon", "lock")});
            kit::Text(row.Row(26, 0), "Title", tier.title);
            kit::Text(
                row, "Goal",
                fmt::format(fmt::runtime(ladder.goal), GroupedText(RoundToInt(tier.threshold))),
                theme.caption);
        }
    }
}

}  // namespace quib
