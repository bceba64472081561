/*
 * Keeps the ownership record as groups of lists of key and flag pairs, and turns it into text and
 * back. PlaceOf translates a purchase into a group, a list and a key, and both the lookup and the
 * unlocking go through it, so the two agree on where an option lives. A record starts from a
 * truck's options or from a saved text, and either way the width and lift groups are filled up to
 * ten lists or more. Merging parses two texts, joins them key by key and writes the result.
 */
#include "garage/cart/upgrade_unlocks.h"

#include <algorithm>
#include <optional>
#include <span>

#include "persistence/saved_fields.h"
#include "platform/text.h"
#include "truck/body_parts.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

using enum CartPurchaseType;
using Flags = std::vector<std::pair<int, bool>>;

constexpr int kPartsGroup = 0;
constexpr int kNothing = -1;
constexpr size_t kSuspensionTypes = 10;  ///< The least that a width or lift group provides for.
constexpr size_t kSuspensionSteps = 10;
constexpr size_t kKeysOnceRead = 30;  ///< The least that a plain group lists after being read.

/// All parts share the first group, and the other kinds follow in their own order.
constexpr int GroupOf(CartPurchaseType type) {
    // Kinds up to PartsDriver come out at zero or below and are clamped to group 0; the kind right
    // after it gets group 1. The enum's order thus fixes the saved order, and reordering the kinds
    // would misread existing saves.
    return std::max(kPartsGroup, static_cast<int>(type) - static_cast<int>(PartsDriver));
}

constexpr bool CanBeOwned(CartPurchaseType type) {
    // Relies on the enum's order: whatever lies outside PartsBody to RimHeight has no place in the
    // record.
    return type >= PartsBody && type <= RimHeight;
}

constexpr std::array kSteppedGroups{GroupOf(SuspensionFrontWidth), GroupOf(SuspensionFrontHeight),
                                    GroupOf(SuspensionRearWidth), GroupOf(SuspensionRearHeight)};

bool IsStepped(int group) {
    return std::ranges::count(kSteppedGroups, group) > 0;
}

struct Place {
    int group;
    size_t list;
    int key;
};

std::optional<Place> PlaceOf(CartPurchaseType type, int id, int optionId) {
    if (!CanBeOwned(type)) return {};
    const int group = GroupOf(type);
    if (!IsStepped(group)) return Place{group, 0, id};
    // A negative suspension type would become a huge list index in the cast below, and without an
    // option there is no key to look for.
    if (id < 0 || optionId == kNoOption) return {};
    return Place{group, static_cast<size_t>(id), optionId};
}

auto FindKey(auto& flags, int key) {
    return std::ranges::find(flags, key, &Flags::value_type::first);
}

/// The keys from 0 up to `count`, with at most one of them owned.
Flags Options(size_t count, int owned) {
    // Options(3, 1) gives 0 unowned, 1 owned and 2 unowned. With kNothing, or a default outside
    // the range, no key matches and all stay unowned.
    Flags flags;
    for (int key = 0; key < static_cast<int>(count); ++key) flags.emplace_back(key, key == owned);
    return flags;
}

// Only appends, so lists that exist keep their flags. Each new list has steps 0 to 9, with step 0
// owned.
void ProvideForTypes(std::vector<Flags>& lists, size_t count) {
    while (lists.size() < count) lists.push_back(Options(kSuspensionSteps, 0));
}

Flags PartsOf(const Node& bodyParts) {
    Flags flags;
    for (const Handle<Node>& part : bodyParts.Children()) {
        const std::optional<int> number = BodyPartNumber(part->name);
        if (number && FindKey(flags, *number) == flags.end()) flags.emplace_back(*number, false);
    }
    return flags;
}

Flags Read(const SavedFields& entries) {
    Flags flags;
    // An empty list shows up here as a single empty entry, which has no key to read.
    if (entries.Count() == 1 && entries.Text(0).empty()) return flags;
    for (int i = 0; i < entries.Count(); ++i) {
        const SavedFields entry = entries.Group(i, '|');
        flags.emplace_back(entry.Int(0), entry.Bool(1));
    }
    return flags;
}

void AddMissingKeys(Flags& flags) {
    for (const auto& entry : Options(kKeysOnceRead, kNothing)) {
        if (FindKey(flags, entry.first) == flags.end()) flags.push_back(entry);
    }
}

std::string Write(const Flags& flags) {
    std::vector<std::string> entries;
    for (const auto& [key, isOwned] : flags)
        entries.push_back(std::to_string(key) + '|' + BoolText(isOwned));
    return Join(entries, "#");
}

// With keys 0 and 2 owned and 1 not, this gives "0#2" where Write gives "0|True#1|False#2|True".
std::string WriteOwned(const Flags& flags) {
    std::vector<std::string> keys;
    for (const auto& [key, isOwned] : flags) {
        if (isOwned) keys.push_back(std::to_string(key));
    }
    return Join(keys, "#");
}

std::string WriteGroups(std::span<const std::vector<Flags>> groups,
                        std::string (*write)(const Flags&)) {
    std::vector<std::string> texts;
    texts.reserve(groups.size());
    for (const std::vector<Flags>& group : groups) {
        std::vector<std::string> lists;
        lists.reserve(group.size());
        for (const Flags& flags : group) lists.push_back(write(flags));
        texts.push_back(Join(lists, "^"));
    }
    return Join(texts, ",");
}

}  // namespace

UpgradeUnlocks::UpgradeUnlocks(const TruckMainSlave& truck) {
    // Stops the build if the kinds from PartsDriver to RimHeight no longer match the number of
    // groups.
    static_assert(GroupOf(RimHeight) == kGroupCount - 1);
    const auto offer = [this](CartPurchaseType type, size_t count, int owned) {
        groups[GroupOf(type)] = {Options(count, owned)};
    };
    groups[kPartsGroup] = {PartsOf(*truck.bodyParts)};
    for (const CartPurchaseType ladder : {Power, Traction, Brakes})
        offer(ladder, kPowertrainLevels, kNothing);
    offer(SuspensionFrontType, truck.frontSuspensions.size(), 0);
    offer(SuspensionRearType, truck.rearSuspensions.size(), 0);
    for (const int group : kSteppedGroups) ProvideForTypes(groups[group], kSuspensionTypes);

    const WheelOptions& wheels = truck.wheelOptions;
    offer(TireType, wheels.tireType.size(), wheels.tireTypesDefault);
    offer(TireWidth, wheels.widths.size(), wheels.widthDefault);
    offer(TireHeight, wheels.heights.size(), wheels.heightsDefault);
    offer(RimType, wheels.wheelTypes.size(), wheels.wheelTypesDefault);
    offer(RimHeight, wheels.rims.size(), wheels.rimsDefault);
}

UpgradeUnlocks::UpgradeUnlocks(const SavedFields& saved) {
    for (int group = 0; group < kGroupCount; ++group) {
        const SavedFields lists = saved.Group(group, '^');
        for (int i = 0; i < lists.Count(); ++i) groups[group].push_back(Read(lists.Group(i, '#')));
        if (IsStepped(group)) {
            ProvideForTypes(groups[group], kSuspensionTypes);
        } else if (group != kPartsGroup) {
            // The parts group is left as saved, since its keys are numbers taken from the model's
            // part names and not a run from 0.
            AddMissingKeys(groups[group].front());
        }
    }
}

bool UpgradeUnlocks::IsOwned(CartPurchaseType type, int id, int optionId) const {
    // Has to come before the lookup: a new record marks no level of Power, Traction or Brakes as
    // owned, not even level 0.
    if (GetItemCategory(type) == PurchaseCategory::Powertrain && id == 0) return true;
    const std::optional<Place> place = PlaceOf(type, id, optionId);
    if (!place || place->list >= groups[place->group].size()) return false;
    const Flags& flags = groups[place->group][place->list];
    const auto entry = FindKey(flags, place->key);
    return entry != flags.end() && entry->second;
}

void UpgradeUnlocks::Unlock(CartPurchaseType type, int id, int optionId) {
    const std::optional<Place> place = PlaceOf(type, id, optionId);
    if (!place) return;
    // Makes room up to the list wanted. Unlocking for suspension type 12 with ten lists present
    // adds lists 10, 11 and 12, each with step 0 owned.
    ProvideForTypes(groups[place->group], place->list + 1);
    Flags& flags = groups[place->group][place->list];
    if (const auto entry = FindKey(flags, place->key); entry != flags.end()) {
        entry->second = true;
    } else {
        flags.emplace_back(place->key, true);
    }
}

std::optional<UpgradeUnlocks> UpgradeUnlocks::Parse(const std::optional<std::string>& text) {
    if (!text || text->empty()) return {};
    try {
        return UpgradeUnlocks(SavedFields(*text, ','));
    } catch (const DamagedSave&) {
        return {};
    }
}

std::string UpgradeUnlocks::Merge(const std::string& one, const std::string& other) {
    std::optional<UpgradeUnlocks> merged = Parse(one);
    const std::optional<UpgradeUnlocks> added = Parse(other);
    // With one text unusable the other is returned unchanged; with both unusable the second comes
    // back as it was.
    if (!merged || !added) return merged ? one : other;
    for (int group = 0; group < kGroupCount; ++group) {
        std::vector<Flags>& lists = merged->groups[group];
        const std::vector<Flags>& addedLists = added->groups[group];
        // Lists added here start empty, so they take only what the other record says, without a
        // default step 0.
        if (lists.size() < addedLists.size()) lists.resize(addedLists.size());
        for (size_t list = 0; list < addedLists.size(); ++list) {
            for (const auto& [key, isOwned] : addedLists[list]) {
                const auto entry = FindKey(lists[list], key);
                if (entry == lists[list].end()) {
                    lists[list].emplace_back(key, isOwned);
                } else {
                    // Ownership is only ever gained: "3|True" merged with "3|False#4|True" leaves
                    // both 3 and 4 owned.
                    entry->second |= isOwned;
                }
            }
        }
    }
    return merged->GetSaveString();
}

std::string UpgradeUnlocks::GetSaveString() const {
    return WriteGroups(groups, Write);
}

std::string UpgradeUnlocks::GetSaveStringSmall() const {
    return WriteGroups(groups, WriteOwned);
}

}  // namespace quib
