/// The changes that the truck already shows and the player has yet to pay for.
///
/// The cart only adds up; the prices are its callers'. Its items are the only record of what is
/// pending, so taking one out can leave nothing stale behind. It may exceed the balance.
#pragma once

#include <functional>
#include <vector>

#include "garage/cart/cart_purchase_type.h"
#include "platform/event.h"
#include "truck/truck_options.h"

namespace quib {

struct ShoppingCartItem {
    CartPurchaseType type = CartPurchaseType::Truck;
    int id = 0;  ///< A part number, level key, option index, suspension type or paint slot.
    int cost = 0;
    int optionId = kNoOption;  ///< The width or lift of the suspension type `id`.

    bool operator==(const ShoppingCartItem&) const = default;
};

class ShoppingCart {
public:
    using Filter = std::function<bool(const ShoppingCartItem&)>;

    /// Raised once for each change that moves money, with the category and the amount.
    Event<PurchaseCategory, int> onMoneyAdded;
    Event<PurchaseCategory, int> onMoneyRemoved;

    /// In the order in which they came.
    const std::vector<ShoppingCartItem>& Items() const { return items; }
    bool Holds(CartPurchaseType type) const;
    bool Holds(CartPurchaseType type, int id) const;
    int Cost(PurchaseCategory category) const;
    /// While this is above 0 the player can neither drive, travel nor change trucks.
    int TotalCost() const;

    /// The items of one batch are all of one category.
    void AddItemsToCart(const std::vector<ShoppingCartItem>& batch);
    void RemoveItemsFromCart(PurchaseCategory category, const Filter& shouldGo);
    /// Of a suspension only the given end goes. Unless `isCancelOrPurchase`, that side of the truck
    /// is put back as it was saved.
    void RemoveCategoryFromCart(PurchaseCategory category, bool isCancelOrPurchase,
                                FrontOrRear end = FrontOrRear::Both);
    /// Drops every item and leaves the truck alone.
    void Empty();

    /// Fetches the balance, and then buys.
    void Checkout();
    /// Buys what the cart holds now, if the balance covers it.
    void CheckoutDelay();
    /// Empties the cart, and loads the truck again as it was last saved.
    void ClearCart();

private:
    std::vector<ShoppingCartItem> items;
};

}  // namespace quib
