/*
 * Lays out a table with a heading row, a row for each truck in TruckAndLevelManager's list and a
 * closing row of totals. The figures start as dashes, and a StatisticsPanel is added to the
 * block's node once the rows are there.
 */
#include "content/screens/statistics_screen.h"

#include "content/ui/kit.h"
#include "persistence/save_manager.h"
#include "shell/menu/statistics_panel.h"
#include "shell/settings.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

using Cells = std::array<std::string, 4>;

void AddRow(const Slot& row, const Cells& texts, const TextRole& role) {
    const Cells names = {"Name", "Miles", "MoneySpent", "TimePlayed"};
    const std::vector<Slot> columns = row.Inset(GetTheme().gap, 0).Columns(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        kit::Text(columns[i], names[i], texts[i], role, i == 0 ? Align::Start : Align::End);
    }
}

}  // namespace

void BuildStatisticsBlock(MainScene&, Slot block) {
    constexpr float kGap = 4;
    const Theme& theme = GetTheme();
    const std::vector<std::string>& trucks = TruckAndLevelManager::Instance()->truckList;
    // The 2 counts the heading and the totals. With 8 trucks in a block 500 high, 500 / 10 - 4
    // gives rows of 46, which fill the block together with their gaps; theme.rowHeight caps them
    // when there are few trucks.
    const float height = std::min(theme.rowHeight, block.Size().y / (trucks.size() + 2)) - kGap;
    // The unit changes the heading's text, while the column's nodes are named "Miles" either way.
    const bool isMetric =
        SaveManager::LoadSettings().systemOfUnits == UnitsOfMeasure::SystemOfUnits::Metric;

    AddRow(block.Row(height, kGap).Group("Headers"),
           {"Truck", isMetric ? "Kilometres" : "Miles", "Money spent", "Time played"},
           theme.caption);
    for (const std::string& truck : trucks) {
        AddRow(kit::Box(block.Row(height, kGap), truck, theme.well), {truck, "–", "–", "–"},
               theme.body);
    }
    AddRow(kit::Box(block.Row(height, kGap), "Overall", theme.control), {"Overall", "–", "–", "–"},
           {theme.button.style, theme.accent});
    block.GetNode().AddComponent<StatisticsPanel>();
}

}  // namespace quib
