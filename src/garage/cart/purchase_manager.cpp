/*
 * Turns the player's selections into cart items and keeps the selected truck's record of what is
 * owned. A selection first drops the pending items it replaces, then checks ownership, and only
 * then adds to the cart. The record is loaded by Init, changed in memory by Unlock and written out
 * by SaveUnlocks, so an unlock lasts only once SaveUnlocks has run. Cart and record are static,
 * shared by all callers.
 */
#include "garage/cart/purchase_manager.h"

#include "garage/cart/shopping_cart_gui.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

/// Whether selecting `id` takes this item of the same kind off the truck.
bool IsSuperseded(const ShoppingCartItem& item, int id) {
    // Powertrain levels build on each other, so only those above the chosen one go: with levels 1,
    // 2 and 3 pending, choosing 2 drops 3 and keeps 1 and 2. Paint slots stand side by side and
    // displace nothing. In the other groups a kind has one choice at a time, so the earlier one
    // goes even when its id is the same, since its option may differ.
    switch (GetItemCategory(item.type)) {
        case PurchaseCategory::Powertrain: return item.id > id;
        case PurchaseCategory::Paint: return false;
        default: return true;
    }
}

}  // namespace

// Without a selected truck this returns early and leaves the record as it was, possibly empty. A
// sound save is written straight back, which also stores the defaults for a truck that had none. A
// damaged one is replaced only when the kept copy can be parsed.
void PurchaseManager::Init() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (!truck) return;
    const std::string& name = truck->GetNode().name;
    const std::string key = keys::kUpgradeUnlocks.NameFor(name);
    upgradeUnlocks =
        ParseSaved(key, SaveManager::LoadUpgradeUnlocks(name), ',', UpgradeUnlocks(*truck),
                   [](const SavedFields& groups) { return UpgradeUnlocks(groups); });
    if (!IsDamagedSave(key)) return SaveUnlocks();
    if (const std::optional<UpgradeUnlocks> kept =
            UpgradeUnlocks::Parse(GameSaves::FindKeptCopy(key))) {
        // The damage mark has to be cleared before SaveUnlocks, because SaveUnlocks begins by
        // setting a damaged save aside under the same key.
        upgradeUnlocks = kept;
        ForgetDamagedSave(key);  // It is whole again, so nothing is to be set aside.
        SaveUnlocks();
        return TellOfDamagedSave(key, fmt::format("The record of the parts bought for the {} was "
                                                  "damaged. It has come back from the copy kept "
                                                  "beside it.",
                                                  name));
    }
    // Saving the defaults over it would take what was bought for good.
    TellOfDamagedSave(key, fmt::format("The record of the parts bought for the {} is damaged. Sign "
                                       "in to bring it back from the copy of your game on the "
                                       "server; until then the truck has its first parts.",
                                       name));
}

// Needs a selected truck and a loaded record. The text is built before anything stored is touched,
// so a missing record throws from value() with the old save still in place. The damaged save is
// set aside before the new text is written under its name.
void PurchaseManager::SaveUnlocks() {
    const std::string& name = TruckMainMaster::SelectedTruck()->GetNode().name;
    const std::string key = keys::kUpgradeUnlocks.NameFor(name);
    const std::string text = upgradeUnlocks.value().GetSaveString();
    GameSaves::SetDamagedAside(key);
    SaveManager::SaveUpgradeUnlocks(name, text);
    GameSaves::KeepCopy(key, text);
}

// The removal comes before the ownership check, so going back to an owned part empties the cart of
// the pending one and adds nothing. The Holds test matters for powertrain levels, which can
// survive the removal: choosing a pending level 2 again must not charge for it twice.
void PurchaseManager::SelectUpgrade(CartPurchaseType type, int id, int cost, int optionId) {
    shoppingCart.RemoveItemsFromCart(GetItemCategory(type), [&](const ShoppingCartItem& item) {
        return item.type == type && IsSuperseded(item, id);
    });
    if (CheckIfOwned(type, id, optionId) || shoppingCart.Holds(type, id)) return;
    shoppingCart.AddItemsToCart({{type, id, cost, optionId}});
}

// The first entry's type names the slot for the whole batch; an empty batch throws from at(0).
// Everything pending for that slot goes first, so choosing the kNoPart entry just leaves the slot
// with nothing to pay.
void PurchaseManager::SelectUpgrades(std::vector<Upgrade> upgrades) {
    const CartPurchaseType slot = upgrades.at(0).type;
    shoppingCart.RemoveItemsFromCart(PurchaseCategory::Parts, [slot](const ShoppingCartItem& item) {
        return item.type == slot;
    });
    if (upgrades.front().id == kNoPart) return;
    for (Upgrade& part : upgrades) {
        // Owned parts stay in the batch at cost 0, so the cart still lists the full selection
        // while the total counts only the new parts.
        if (CheckIfOwned(part.type, part.id)) part.cost = 0;
    }
    shoppingCart.AddItemsToCart(upgrades);
}

bool PurchaseManager::CheckIfOwned(CartPurchaseType type, int id, int optionId) {
    if (type == CartPurchaseType::Paint) return shoppingCart.Holds(type, id);
    // A width or a lift may be asked about before any truck has been set up.
    if (optionId != kNoOption && !upgradeUnlocks) Init();
    // Init may have found no truck, so the record can still be missing here; nothing then counts
    // as owned.
    return upgradeUnlocks && upgradeUnlocks->IsOwned(type, id, optionId);
}

// Changes the record in memory only, and throws if none has been loaded.
void PurchaseManager::Unlock(CartPurchaseType type, int id, int optionId) {
    upgradeUnlocks.value().Unlock(type, id, optionId);
}

// Goes by the total and not by the number of items, so a cart holding only parts at cost 0 blocks
// nothing. The answer is true even when there is no cart screen to open.
bool PurchaseManager::OpenCartIfUnpaid() {
    if (shoppingCart.TotalCost() <= 0) return false;
    if (auto screen = ShoppingCartGUI::Instance()) screen->OpenCart();
    return true;
}

}  // namespace quib
