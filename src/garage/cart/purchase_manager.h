/// The shop: what the player has put into the cart.
#pragma once

namespace quib {

class PurchaseManager {
public:
    static inline int totalCost = 0;  ///< Of everything in the cart.

    /// Whatever would leave the shop asks this first, and gives up when it is true.
    static bool OpenCartIfUnpaid() { return totalCost > 0; }
};

}  // namespace quib
