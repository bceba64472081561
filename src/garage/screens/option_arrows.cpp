/*
 * Binds pairs of arrows to an option change and shows the option's position; the truck is looked
 * up at each tap, so a binding outlives a change of truck.
 */
#include "garage/screens/option_arrows.h"

#include "platform/ui.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {

Handle<TruckMainSlave> TruckOnShow() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    return truck && truck->GetNode().IsActive() ? truck : nullptr;
}

void OptionArrows::Bind(const Object* owner, const Change& change) const {
    for (const auto& [arrow, step] : {std::pair(previous, -1), std::pair(next, +1)}) {
        // The step is copied into each handler, as the loop variables are gone by the time of a
        // tap.
        arrow->onClick.Subscribe(owner, [change, step] {
            if (const auto truck = TruckOnShow())
                change(*TruckMainMaster::Instance(), *truck, step);
        });
    }
}

void OptionArrows::Show(int index, bool isAtBeginning, bool isAtEnd) const {
    label->text = std::to_string(index + 1);
    previous->GetNode().SetActive(!isAtBeginning);
    next->GetNode().SetActive(!isAtEnd);
}

}  // namespace quib
