/// The rules that all configure operations share.
#pragma once

#include <algorithm>
#include <iterator>

#include "platform/scene/node.h"
#include "truck/truck_main_slave.h"

namespace quib {

/// One step through a list of sizes, which stops at its ends.
int StepWithin(int index, int step, const auto& list) {
    return std::max(std::min<int>(index + step, std::ssize(list) - 1), 0);
}

/// One step through a list of types, which goes on at the other end.
int StepAround(int index, int step, const auto& list) {
    if (index + step < 0) return std::ssize(list) - 1;
    return index + step < std::ssize(list) ? index + step : 0;
}

int IndexOr(int index, const auto& list, int fallback) {
    return index >= 0 && index < std::ssize(list) ? index : fallback;
}

bool IsLast(int index, const auto& list) {
    return index == std::ssize(list) - 1;
}

/// The front's value for the front, and the rear's for any other side.
auto& OfEnd(FrontOrRear side, auto& front, auto& rear) {
    return side == FrontOrRear::Front ? front : rear;
}

/// Whether a change goes into the cart.
inline bool IsCharged(const TruckMainSlave& truck, bool isFromSave) {
    return truck.isNetViewMine && !isFromSave;
}

/// A garage screen, if there is one and it shows this truck.
template <class Screen>
Handle<Screen> ScreenFor(const TruckMainSlave& truck) {
    return truck.isNetViewMine ? Screen::Instance() : nullptr;
}

}  // namespace quib
