/// The remote calls themselves are received by TruckMainSlave.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class TruckMainSlave;

/// Receives a description a second from now, as the truck would receive it then: only in a room
/// and for the truck's own view. A hidden copy runs no routines, so start it on something else.
Routine SetProxyTruckAttributesIE(Handle<TruckMainSlave> truck, std::vector<uint8_t> bytes,
                                  std::vector<int16_t> parts, int viewID, int ownerID);

}  // namespace quib
