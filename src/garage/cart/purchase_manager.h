/// The shop. The garage changes the truck first and then names the selection here; what the player
/// does not own yet goes into the cart, in place of the earlier selection of its kind.
///
/// The cart lasts as long as the program, and the unlock record is the selected truck's.
#pragma once

#include <optional>
#include <vector>

#include "garage/cart/shopping_cart.h"
#include "garage/cart/upgrade_unlocks.h"

namespace quib {

class PurchaseManager {
public:
    /// The id of the one entry that stands for leaving a part slot empty.
    static constexpr int kNoPart = -1;

    using Upgrade = ShoppingCartItem;

    static inline ShoppingCart shoppingCart;
    static inline std::optional<UpgradeUnlocks> upgradeUnlocks;  ///< None before the first truck.

    /// Takes the selected truck's record from the saved game, and saves it back.
    static void Init();
    static void SaveUnlocks();

    /// Powertrain levels add up, one item for each level passed, and so do paint slots. For a width
    /// or a lift, `id` is the suspension type and `optionId` the step.
    static void SelectUpgrade(CartPurchaseType type, int id, int cost, int optionId = kNoOption);
    /// The whole new selection of one part slot; at least one entry. Owned parts enter at no cost.
    static void SelectUpgrades(std::vector<Upgrade> upgrades);

    /// A paint slot counts as owned while the cart charges for it.
    static bool CheckIfOwned(CartPurchaseType type, int id, int optionId = kNoOption);
    static void Unlock(CartPurchaseType type, int id, int optionId = kNoOption);

    /// Whatever would leave the shop asks this first, and gives up when it is true.
    static bool OpenCartIfUnpaid();
};

}  // namespace quib
