/*
 * Holds the pending purchases, sums them on demand and carries out the checkout. Every addition
 * and removal compares the total before and after and raises one event for the difference, so
 * listeners see a cart that has already changed. Removing a category can also put the truck back
 * from its saves. Checkout fetches the balance, then unlocks, charges and saves before it empties
 * the cart and reloads the truck.
 */
#include "garage/cart/shopping_cart.h"

#include <algorithm>

#include "garage/cart/purchase_manager.h"
#include "garage/screens/parts_category_gui.h"
#include "garage/screens/powertrain_selector_gui.h"
#include "garage/screens/truck_selection_gui.h"
#include "objectives/money_manager.h"
#include "objectives/statistics_manager.h"
#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

// Relies on the enum order, in which the front suspension kinds stand before SuspensionRearType
// and the rear ones from there on. It is meaningful for suspension kinds only.
FrontOrRear EndOf(CartPurchaseType suspensionKind) {
    return suspensionKind < CartPurchaseType::SuspensionRearType ? FrontOrRear::Front
                                                                 : FrontOrRear::Rear;
}

// Loads one category's saved state over whatever the truck shows now. The powertrain and parts
// screens are refreshed after the load, so that they show the restored values, and are skipped
// when they do not exist.
void RestoreFromSaves(PurchaseCategory category, const std::string& truckName) {
    switch (category) {
        case PurchaseCategory::Powertrain:
            SaveManager::LoadPowertrain();
            if (auto screen = PowertrainSelectorGUI::Instance()) screen->SetLabels();
            break;
        case PurchaseCategory::Suspension:
            SaveManager::LoadSuspensions();
            SaveManager::LoadSuspensionsTuning();
            break;
        case PurchaseCategory::Parts:
            SaveManager::LoadParts(truckName);
            if (auto screen = PartsCategoryGUI::Instance()) screen->ShowFittedGroup();
            break;
        case PurchaseCategory::Paint: SaveManager::LoadColors(); break;
        case PurchaseCategory::Tires: SaveManager::LoadWheels(); break;
    }
}

}  // namespace

bool ShoppingCart::Holds(CartPurchaseType type) const {
    return std::ranges::count(items, type, &ShoppingCartItem::type) > 0;
}

bool ShoppingCart::Holds(CartPurchaseType type, int id) const {
    return std::ranges::any_of(
        items, [&](const ShoppingCartItem& item) { return item.type == type && item.id == id; });
}

int ShoppingCart::Cost(PurchaseCategory category) const {
    int sum = 0;
    for (const ShoppingCartItem& item : items) {
        if (GetItemCategory(item.type) == category) sum += item.cost;
    }
    return sum;
}

int ShoppingCart::TotalCost() const {
    int sum = 0;
    for (const ShoppingCartItem& item : items) sum += item.cost;
    return sum;
}

void ShoppingCart::AddItemsToCart(const std::vector<ShoppingCartItem>& batch) {
    // The event carries the net change of the whole batch: parts costing 300 and 0 raise one event
    // of 300. An empty batch changes nothing, so the test on the sum also keeps batch.back() from
    // being reached with no element.
    const int before = TotalCost();
    items.insert(items.end(), batch.begin(), batch.end());
    if (const int added = TotalCost() - before)
        onMoneyAdded(GetItemCategory(batch.back().type), added);
}

// The category is tested before the filter, so a filter sees only items of that category. Removing
// items that cost nothing in total raises no event.
void ShoppingCart::RemoveItemsFromCart(PurchaseCategory category, const Filter& shouldGo) {
    const int before = TotalCost();
    std::erase_if(items, [&](const ShoppingCartItem& item) {
        return GetItemCategory(item.type) == category && shouldGo(item);
    });
    if (const int removed = before - TotalCost()) onMoneyRemoved(category, removed);
}

void ShoppingCart::RemoveCategoryFromCart(PurchaseCategory category, bool isCancelOrPurchase,
                                          FrontOrRear end) {
    // The end matters only for a suspension. For other categories this is true and EndOf is never
    // asked about a kind it cannot judge.
    const bool takesAll = category != PurchaseCategory::Suspension || end == FrontOrRear::Both;
    RemoveItemsFromCart(category, [&](const ShoppingCartItem& item) {
        return takesAll || EndOf(item.type) == end;
    });
    if (isCancelOrPurchase) return;
    // The restore runs even if no item was removed, and needs a truck to put back.
    if (const auto truck = TruckMainMaster::SelectedTruck())
        RestoreFromSaves(category, truck->GetNode().name);
}

// GetItemCategory places every type in one of these five categories, so the passes together leave
// nothing. Listeners may hear one removal for each category that had a cost.
void ShoppingCart::Empty() {
    for (const PurchaseCategory category : kPurchaseCategories)
        RemoveCategoryFromCart(category, true);
}

void ShoppingCart::Checkout() {
    // The callback keeps a bare pointer to this cart, so the cart has to outlive the request; the
    // shop's cart is static and does.
    MoneyManager::GetCloudCurrencyOnPurchase([this] { CheckoutDelay(); });
}

void ShoppingCart::CheckoutDelay() {
    const int total = TotalCost();
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    // Any failed condition ends the purchase with nothing changed and no message. A balance equal
    // to the total is enough: 500 pays for 500, 499 does not. After a purchase the cart is empty,
    // so a second callback stops here and does not charge again.
    if (items.empty() || !truck || MoneyManager::CurrentMoney() < total) return;

    // The order counts: the unlocks must be in the record before SaveUnlocks writes it, and the
    // truck's configuration must be saved before ClearCart, which loads the truck from its last
    // save and would otherwise undo what was just bought.
    for (const ShoppingCartItem& item : items)
        PurchaseManager::Unlock(item.type, item.id, item.optionId);
    MoneyManager::SpendMoney(total);
    StatisticsManager::AddToTruckMoneySpent(truck->GetNode().name, total);
    PurchaseManager::SaveUnlocks();
    SaveManager::SaveTruckConfiguration();
    SaveGameStateManager::SaveTruckToCloud();
    ClearCart();
    Log::Info("Purrrrchased");
}

// The items go in every case, but the truck is reloaded only when the selection screen exists. The
// truck now shown is switched off before its replacement is loaded.
void ShoppingCart::ClearCart() {
    Empty();
    const auto screen = TruckSelectionGUI::Instance();
    if (!screen) return;
    if (const auto truck = TruckMainMaster::SelectedTruck()) truck->GetNode().SetActive(false);
    screen->LoadTruck();
}

}  // namespace quib
