/*
 * Fills a table of figures a second after the panel is enabled. The selected truck's statistics
 * are saved first; then each row has its record loaded, and reads the result back from
 * StatisticsManager to format it. The row's name decides which record that is.
 */
#include "shell/menu/statistics_panel.h"

#include <fmt/core.h>

#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"
#include "platform/text.h"
#include "platform/ui/widgets/label.h"
#include "shell/units_of_measure.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr float kInitDelay = 1;  ///< s.

/// `distance` is in the player's units.
void FillRow(const Node& row, float distance, const Statistics& figures) {
    const auto write = [&](std::string_view label, std::string text) {
        row.Find(label)->GetComponent<UILabel>()->text = std::move(text);
    };
    const float hours =
        UnitsOfMeasure::GetTime(figures.timePlayed, UnitsOfMeasure::TimeIncrement::Hours);
    // The label is called this whatever the player's units are. One decimal is kept, so 12.34
    // shows as "12.3".
    write("Miles", fmt::format("{:.1f}", distance));
    write("MoneySpent", GroupedText(figures.moneySpent));
    write("TimePlayed", fmt::format("{:.1f}hrs", hours));
}

}  // namespace

void StatisticsPanel::OnEnable() {
    After(kInitDelay, [this] { Init(); });
}

void StatisticsPanel::Init() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    // With no truck selected nothing is saved or loaded, and the rows keep the text they had.
    if (!truck) return;

    // The rows are read from the save, which does not have the latest drive yet.
    SaveManager::SaveStatistics(truck->GetNode().name);
    for (const Handle<Node>& row : GetNode().Children()) {
        if (row->name == "Overall") {
            SaveManager::LoadOverallStatistics();
            FillRow(*row, StatisticsManager::GetOverallDistanceTraveled(),
                    StatisticsManager::overallStatistics);
        } else if (row->name != "Headers") {
            // The row's name doubles as the truck's key, for the save and for the figures alike,
            // so the two must match exactly.
            SaveManager::LoadTruckStatistics(row->name);
            FillRow(*row, StatisticsManager::GetTruckDistanceTraveled(row->name),
                    StatisticsManager::GetTruckStatistics(row->name));
        }
    }
    // The loop ends on whichever row comes last. This makes the selected truck's record the last
    // one loaded.
    SaveManager::LoadTruckStatistics(truck->GetNode().name);
}

}  // namespace quib
