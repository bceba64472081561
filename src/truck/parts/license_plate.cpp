/*
 * Copies a name in capitals to the plate's label; in a room it reads playerName of the truck above
 * it, which must be filled in first.
 */
#include "truck/parts/license_plate.h"

#include "online/backend_authentication.h"
#include "platform/realtime.h"
#include "platform/text.h"
#include "platform/world_label.h"
#include "truck/truck_main_slave.h"

namespace quib {

void LicensePlate::SetName() {
    const std::string name = Realtime::InRoom() ? GetComponentInParent<TruckMainSlave>()->playerName
                                                : BackendAuthentication::UserName();
    if (!name.empty()) plate->text = ToUpper(name);
}

}  // namespace quib
