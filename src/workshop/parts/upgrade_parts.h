/// The part screens from before the shop: one drop-down list for each type of part, for every truck
/// that is tagged "Car". Nothing costs money, and the choice is kept in the preferences, apart from
/// the saved game, as the ids of the shown parts joined by commas.
#pragma once

#include "workshop/parts/tagged_truck.h"

namespace quib {

class UIButton;
class UILabel;
class UIPopupList;

/// What the two screens share.
class PartListsScreen : public Component {
public:
    Handle<Node> uiGrid;        ///< The lists go under it.
    Prefab listTemplate;        ///< Holds a UIPopupList.
    Handle<UIButton> button;    ///< Saves.
    Handle<UILabel> savedText;  ///< When set, shows what was saved last.

    std::vector<TaggedTruck> trucks;

    void Start() override;

protected:
    virtual PartBase Identify(const std::string& truckName,
                              const std::string& objectName) const = 0;
    /// The entry at `index` has been chosen in one of this truck's lists.
    virtual void SelectPart(TaggedTruck& truck, PartType type, size_t index) = 0;
    /// Returns what was stored.
    virtual std::string SaveSetup(const TaggedTruck& truck);
    virtual void LoadSetup(TaggedTruck& truck, const std::string& setup) = 0;

private:
    struct PopupList {
        Handle<UIPopupList> widget;
        size_t truck;
        PartType type;
    };

    void CreatePopupList(size_t truck, PartType type);
    void OnListChanged(const PopupList& list);
    void ShowChoices();

    std::vector<PopupList> popupLists;
    bool isShowingChoices = false;  ///< The lists are following the trucks, not leading them.
};

/// A part's node is named "<id>_<anything>", and the text resource "Trucks1" says the rest. The
/// parts' needs are enforced.
class UpgradeParts final : public PartListsScreen {
public:
    /// Each truck's parts, by its name.
    using Trucks = std::map<std::string, std::vector<PartBase>>;

    static Trucks LoadTable();

    void Start() override;

private:
    PartBase Identify(const std::string& truckName, const std::string& objectName) const override;
    void SelectPart(TaggedTruck& truck, PartType type, size_t index) override;
    void LoadSetup(TaggedTruck& truck, const std::string& setup) override;

    Trucks trucksFromJson;
};

/// A part's node is named "<id>_<type>_<number>_<words>&<required ids>!<excluded ids>". Every list
/// works on the first truck, and any part goes with any other.
class UpgradePartsOLD final : public PartListsScreen {
public:
    /// Throws when the name is not of that form.
    static PartBase ParseName(const std::string& objectName);

private:
    PartBase Identify(const std::string&, const std::string& objectName) const override {
        return ParseName(objectName);
    }
    void SelectPart(TaggedTruck& truck, PartType type, size_t index) override;
    std::string SaveSetup(const TaggedTruck& truck) override;
    void LoadSetup(TaggedTruck& truck, const std::string& setup) override;
};

}  // namespace quib
