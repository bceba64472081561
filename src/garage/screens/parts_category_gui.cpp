/*
 * Steps through part categories and groups and fits the chosen group by switching nodes of the
 * truck on and off. A category tap looks for the next entry that the selected truck's catalogue
 * can fill; a part tap moves that entry's index, shows the group, hands its prices to the cart and
 * renews the label. The label is read from the nodes that are active, not from the index. Awake
 * hides the entries until Init picks one.
 */
#include "garage/screens/parts_category_gui.h"

#include <algorithm>

#include <fmt/core.h>

#include "controls/cameras/camera_bobble.h"
#include "controls/menu_cameras/menu_camera_element.h"
#include "garage/cart/purchase_manager.h"
#include "persistence/save_manager.h"
#include "platform/ui.h"
#include "truck/body_parts.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

// The remainder of a negative number is negative, so the size is added once more: -1 of 4 gives
// -1, then 3. The count must not be zero.
int Wrap(int index, size_t count) {
    const int size = static_cast<int>(count);
    return (index % size + size) % size;
}

void ShowGroup(const Group& group, bool isFitted) {
    // Needs a truck on show, which the arrows check before they call PartChanged.
    const auto bobble = TruckOnShow()->GetNode().GetComponentInChildren<CameraBobble>(Search::All);
    for (const Handle<Node>& part : group.parts) {
        if (!part) continue;
        part->SetActive(isFitted);
        if (const auto glass = part->GetComponent<WindowElement>())
            glass->window->SetActive(isFitted);
        if (bobble && part->GetComponentInChildren<CameraBobbleElement>(Search::All))
            isFitted ? bobble->TurnOn() : bobble->TurnOff();
    }
}

void TurnPartsOn(const Category& category, int index) {
    // The chosen group comes last, because groups may share parts.
    for (const Group& group : category.groups) ShowGroup(group, false);
    ShowGroup(category.groups[index], true);
}

std::vector<PurchaseManager::Upgrade> PriceGroup(const Group& group, CartPurchaseType type) {
    std::vector<PurchaseManager::Upgrade> upgrades;
    for (const Handle<Node>& part : group.parts) {
        const std::optional<int> number = part ? BodyPartNumber(part->name) : std::nullopt;
        if (!number) continue;
        upgrades.push_back(
            {type, *number,
             TruckMainMaster::Instance()->upgradePrices.GetBodyPartPrice(std::to_string(*number))});
    }
    // A group without numbered parts still yields one entry, so the cart never gets an empty list.
    if (upgrades.empty()) upgrades.push_back({type, PurchaseManager::kNoPart});
    return upgrades;
}

/// How many of a group's parts are fitted, or -1 unless all of them are.
int FittedCount(const Group& group) {
    int count = 0;
    for (const Handle<Node>& part : group.parts) {
        if (part && !part->IsActive()) return -1;
        if (part) ++count;
    }
    return count;
}

}  // namespace

const Category* PartsCategoryGuiElement::FindCategory() const {
    if (!TruckMainMaster::SelectedTruck()) return nullptr;
    const PartsCatalogue& catalogue = TruckMainMaster::Instance()->categories;
    const auto found = catalogue.find(GetNode().name);
    // An empty category counts as absent, so callers can index the groups and wrap around their
    // number.
    return found == catalogue.end() || found->second.groups.empty() ? nullptr : &found->second;
}

void PartsCategoryGUI::Awake() {
    categoryArrows.Bind(this, [this](auto&, auto&, int step) { CategoryChanged(step); });
    partArrows.Bind(this, [this](auto&, auto&, int step) { PartChanged(step); });
    winch->onClick.Subscribe(this, &PartsCategoryGUI::WinchToggle);
    for (const auto& element : elements) element->GetNode().SetActive(false);
}

void PartsCategoryGUI::Init() {
    for (const auto& element : elements) element->index = 0;
    categoryIndex = 0;
    CategoryChanged(0);
}

void PartsCategoryGUI::CategoryChanged(int direction) {
    for (const auto& element : elements) element->GetNode().SetActive(false);
    int index = categoryIndex + direction;
    // Tries each entry once at most, going on in the direction of the tap. With 3 entries, at 0
    // and stepping back, it tries 2, 1 and then 0 again; when none has a category, categoryIndex
    // stays.
    for (size_t tried = 0; tried < elements.size(); ++tried, index += direction < 0 ? -1 : 1) {
        const PartsCategoryGuiElement& element = *elements[Wrap(index, elements.size())];
        if (!element.FindCategory()) continue;
        categoryIndex = Wrap(index, elements.size());
        element.GetNode().SetActive(true);
        menuCameraElement->cameraName = element.menuCameraName;
        // Init passes 0, which sets the camera's name but leaves the view alone.
        if (direction != 0) menuCameraElement->ChangeCamera();
        break;
    }
    ShowFittedGroup();
}

void PartsCategoryGUI::PartChanged(int direction) {
    PartsCategoryGuiElement& element = *elements[categoryIndex];
    const Category* category = element.FindCategory();
    if (!category) return;
    element.index = Wrap(element.index + direction, category->groups.size());
    TurnPartsOn(*category, element.index);
    PurchaseManager::SelectUpgrades(PriceGroup(category->groups[element.index], element.type));
    ShowFittedGroup();
}

void PartsCategoryGUI::ShowFittedGroup() {
    partArrows.label->text.clear();
    if (const Category* category = elements[categoryIndex]->FindCategory()) {
        const std::vector<Group>& groups = category->groups;
        // Groups may share parts, so the one with the most parts fitted wins: counts of 1, 2 and
        // -1 show 2/3. On a tie the first is taken.
        const auto fitted = std::ranges::max_element(groups, {}, FittedCount);
        partArrows.label->text = fmt::format("{}/{}", fitted - groups.begin() + 1, groups.size());
    }
}

void PartsCategoryGUI::SetWinch() {
    isWinchActive = SaveManager::LoadWinch();
    ShowWinch();
}

void PartsCategoryGUI::WinchToggle() {
    if (!TruckOnShow()) return;
    isWinchActive = !isWinchActive;
    SaveManager::SaveWinch(isWinchActive);
    ShowWinch();
}

void PartsCategoryGUI::ShowWinch() {
    winchX->SetActive(!isWinchActive);
    winchButton->SetActive(isWinchActive);
    // Needs a selected truck: WinchToggle checks for one, and SpawnPlayersTruck selects it before
    // SetWinch.
    TruckMainMaster::SelectedTruck()->winch->GetNode().SetActive(isWinchActive);
}

}  // namespace quib
