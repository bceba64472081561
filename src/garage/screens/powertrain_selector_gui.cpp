/*
 * Lets three ladders share one piece of code: a table ties each ladder's controls to its level in
 * the master and to the method that changes it. A tap checks the level it would reach, lets the
 * master change the truck, then refreshes every label and bar from the master's levels. The car
 * wash button is separate and acts directly on the truck.
 */
#include "garage/screens/powertrain_selector_gui.h"

#include <fmt/core.h>

#include "platform/ui.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

struct LadderKind {
    PowertrainSelectorGUI::Ladder PowertrainSelectorGUI::* controls;
    int CurrentPowertrainOption::* level;
    void (TruckMainMaster::*change)(TruckMainSlave&, int, bool);
};

constexpr LadderKind kLadders[] = {
    {&PowertrainSelectorGUI::power, &CurrentPowertrainOption::power, &TruckMainMaster::Power},
    {&PowertrainSelectorGUI::traction, &CurrentPowertrainOption::traction,
     &TruckMainMaster::Traction},
    {&PowertrainSelectorGUI::brakes, &CurrentPowertrainOption::brakes, &TruckMainMaster::Brakes},
};

void SetTicks(const Node& bar, int level) {
    // Level 3 lights children 0, 1 and 2 and puts out the rest.
    for (int tick = 0; tick < bar.ChildCount(); ++tick) bar.Child(tick).SetActive(tick < level);
}

}  // namespace

void PowertrainSelectorGUI::Awake() {
    for (const LadderKind& kind : kLadders) {
        (this->*kind.controls)
            .arrows.Bind(this,
                         [this, kind](TruckMainMaster& master, TruckMainSlave& truck, int step) {
                             const int level = master.currentPowertrainOption.*kind.level + step;
                             // Levels run from 1 to kPowertrainLevels; a tap past either end stops
                             // here, before the master is called.
                             if (level < 1 || level > kPowertrainLevels) return;
                             (master.*kind.change)(truck, step, false);
                             SetLabels();
                         });
    }
}

void PowertrainSelectorGUI::SetLabels() {
    if (!TruckMainMaster::SelectedTruck()) return;
    for (const LadderKind& kind : kLadders) {
        const Ladder& ladder = this->*kind.controls;
        const int level = TruckMainMaster::Instance()->currentPowertrainOption.*kind.level;
        ladder.arrows.label->text = fmt::format("{}/{}", level, kPowertrainLevels);
        SetTicks(*ladder.bar, level);
    }
}

void CarWashUI::Awake() {
    button->onClick.Subscribe(this, WashCar);
}

void CarWashUI::WashCar() {
    // Does nothing while the truck is being replaced.
    if (const auto truck = TruckOnShow()) truck->Clean();
}

}  // namespace quib
