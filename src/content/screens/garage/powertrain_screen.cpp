/*
 * Builds three upgrade ladders and a car wash button. A ladder is a pair of arrows above a row of
 * ticks, one for each of kPowertrainLevels, and PowertrainSelectorGUI keeps the arrows and the lit
 * ticks.
 */
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/screens/powertrain_selector_gui.h"
#include "truck/truck_options.h"

namespace quib {
namespace {

constexpr float kBarHeight = 12;
constexpr float kBarGap = 5;
constexpr float kLadderGap = 16;

Node& AddTicks(const Slot& slot, std::string name, Color color) {
    const Slot bar = slot.Group(std::move(name));
    for (const Slot& tick : bar.Cells(kPowertrainLevels, 1, 2.5f)) kit::Box(tick, "Tick", color, 2);
    return bar.GetNode();
}

PowertrainSelectorGUI::Ladder AddLadder(Slot& card, const std::string& name) {
    const Theme& theme = GetTheme();
    const OptionArrows arrows = AddOptionArrows(card.Row(theme.rowHeight, kBarGap), name, name);
    const Slot bar = card.Row(kBarHeight, kLadderGap);
    // The track lies under the coloured bar in the same slot and is not handed on, so it stays in
    // view when coloured ticks are hidden.
    AddTicks(bar, name + "Track", theme.control);
    return {arrows, AddTicks(bar, name + "Bar", theme.accent)};
}

}  // namespace

void BuildPowertrainScreen(MainScene&, Node& holder) {
    const float row = GetTheme().rowHeight;
    // Each ladder takes a row plus 5 + 12 + 16 = 33, and the last row is for the car wash. With
    // rows of 50 that makes 3 * 83 + 50 = 299.
    Slot card = AddWorkCard(holder, "Powertrain", "flash_on",
                            3 * (row + kBarGap + kBarHeight + kLadderGap) + row);
    auto& screen = holder.AddComponent<PowertrainSelectorGUI>();
    screen.power = AddLadder(card, "Engine");
    screen.traction = AddLadder(card, "Traction");
    screen.brakes = AddLadder(card, "Brakes");
    holder.AddComponent<CarWashUI>().button =
        kit::Button(card.Row(), "CarWash", "Car wash", kit::Look::Normal, "local_car_wash");
}

}  // namespace quib
