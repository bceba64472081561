/// The remote calls themselves are received by TruckMainSlave.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class TruckMainSlave;

/// Applies a description a second from now, if we are then in a room and the view is the truck's.
/// A hidden copy runs no routines, so start it on something else.
Routine SetProxyTruckAttributesIE(Handle<TruckMainSlave> truck, std::vector<uint8_t> bytes,
                                  std::vector<int16_t> parts, int viewID);

}  // namespace quib
