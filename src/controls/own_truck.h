/// Short ways from the controls to the player's own truck. Each is empty while there is none.
#pragma once

#include "platform/scene/node.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {

inline Handle<Node> OwnTruck() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    return truck ? &truck->GetNode() : nullptr;
}

template <class T>
Handle<T> OwnTruckPart() {
    const Handle<Node> truck = OwnTruck();
    return truck ? truck->GetComponentInChildren<T>(Search::All) : nullptr;
}

}  // namespace quib
