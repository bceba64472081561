/// Which options the player owns for one truck. What the record does not list is not owned.
///
/// Its saved form is fifteen groups joined by ",". A group is a list of "key|True" or "key|False"
/// joined by "#", and a width or lift group is one such list per suspension type, joined by "^".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "garage/cart/cart_purchase_type.h"

namespace quib {

class SavedFields;
class TruckMainSlave;

class UpgradeUnlocks {
public:
    /// What a truck comes with.
    explicit UpgradeUnlocks(const TruckMainSlave& truck);
    /// From a saved text split at its commas. Throws DamagedSave.
    explicit UpgradeUnlocks(const SavedFields& saved);

    /// For a width or a lift, `id` is the suspension type. Paint is never owned.
    bool IsOwned(CartPurchaseType type, int id, int optionId = kNoOption) const;
    void Unlock(CartPurchaseType type, int id, int optionId = kNoOption);

    /// Nothing when there is no text or it is damaged.
    static std::optional<UpgradeUnlocks> Parse(const std::optional<std::string>& text);
    /// What either saved text owns. A text that is damaged adds nothing.
    static std::string Merge(const std::string& one, const std::string& other);

    std::string GetSaveString() const;
    /// The same groups with the owned keys only, and without their flags.
    std::string GetSaveStringSmall() const;

private:
    static constexpr int kGroupCount = 15;

    /// Whether each key is owned, in the order in which the keys were added.
    using Flags = std::vector<std::pair<int, bool>>;

    /// In the saved order. Only the width and lift groups hold more than one list.
    std::array<std::vector<Flags>, kGroupCount> groups;
};

}  // namespace quib
