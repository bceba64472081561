/*
 * Asks the master only if one exists; otherwise every end counts as loaded.
 */
#include "vehicle/step.h"

#include "truck/truck_main_master.h"

namespace quib {

bool IsSuspensionLoaded(FrontOrRear end) {
    return !TruckMainMaster::Instance() || TruckMainMaster::IsSuspensionLoaded(end);
}

}  // namespace quib
