/*
 * Fills drop-down lists with the parts of the trucks in the scene and keeps trucks and lists in
 * step. At start each truck's parts are named through Identify, and after a short delay a saved
 * set-up is loaded. From then on a choice goes through OnListChanged to SelectPart, which changes
 * the truck, and ShowChoices writes the outcome back into all lists. UpgradeParts takes its data
 * from a JSON table and fits parts with their needs, while UpgradePartsOLD reads the node names
 * and only swaps parts.
 */
#include "workshop/parts/upgrade_parts.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr float kLoadDelay = 0.5f;  ///< s.
// Sets the order of the lists on screen only. Saved set-ups hold ids, so they do not depend on it.
constexpr PartType kListOrder[] = {
    PartType::Bed,  PartType::Bumper, PartType::Cage,   PartType::Exhaust, PartType::Fender,
    PartType::Hood, PartType::Light,  PartType::Mirror, PartType::Box,     PartType::Slider,
    PartType::Rack, PartType::Gate,   PartType::Shell};

int Number(std::string_view text) {
    if (const std::optional<int> number = ParseInt(text)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" is not a part's number", text));
}

std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    // A part without needs has an empty text here, which stands for no ids and not for a faulty
    // number.
    if (text.empty()) return numbers;
    for (const std::string& field : Split(text, ',')) numbers.push_back(Number(field));
    return numbers;
}

PartBase ReadPart(const Json& record) {
    // The three lists may be absent from a record and are then empty; the other members are
    // required, and at() throws without them.
    const auto ids = [&](const char* member) { return record.value(member, std::vector<int>()); };
    return {record.at("globalPartID"), record.at("partType"), record.at("partNumber"),
            record.at("partName"),     ids("requireList"),    ids("requireEitherList"),
            ids("excludeList")};
}

}  // namespace

void PartListsScreen::Start() {
    for (const Handle<Node>& car : Scenes::FindTagged("Car")) {
        // The lambda refers to the loop's variable, which works because TaggedTruck calls it only
        // during construction and does not keep it.
        trucks.emplace_back(
            *car, [&](const std::string& objectName) { return Identify(car->name, objectName); });
    }
    // The callbacks keep an index into trucks and not a reference to an element. All trucks
    // subscribe to the same button, so one click saves each of them, and savedText ends up with
    // the last one's set-up.
    for (size_t truck = 0; truck < trucks.size(); ++truck) {
        for (const PartType type : kListOrder) CreatePopupList(truck, type);
        button->onClick.Subscribe(this, [this, truck] { SaveSetup(trucks[truck]); });
        After(kLoadDelay, [this, truck] {
            const std::string setup = Preferences::GetString(trucks[truck].SetupKey());
            // An empty string means that nothing was saved, and the truck stays as the constructor
            // left it.
            if (setup.empty()) return;
            LoadSetup(trucks[truck], setup);
            ShowChoices();
        });
    }
    if (const auto grid = uiGrid->GetComponent<UIGrid>()) grid->Reposition();
}

void PartListsScreen::CreatePopupList(size_t truck, PartType type) {
    const std::vector<int>& ids = trucks[truck].PartsOfType(type);
    // A single entry offers no choice. That drops types with only their empty entry, and also a
    // lone exhaust, which has no empty entry beside it.
    if (ids.size() < 2) return;
    UIPopupList& widget =
        *uiGrid->AddChild(PartTypeName(type), listTemplate).GetComponentInChildren<UIPopupList>();
    widget.label->text = PartTypeName(type);
    // The items follow the order of the ids, so the position of a chosen item is also the index
    // that SelectPart expects.
    for (const int id : ids) widget.items.push_back(trucks[truck].PartOf(id).partName);
    // The callback captures a copy of the new PopupList, since a reference would dangle once
    // popupLists grows and moves its elements.
    widget.onChange.Subscribe(this, [this, list = popupLists.emplace_back(PopupList{
                                               widget, truck, type})] { OnListChanged(list); });
}

void PartListsScreen::OnListChanged(const PopupList& list) {
    const std::vector<std::string>& items = list.widget->items;
    // The widget gives a text, so of two parts with the same name in one list the first is taken.
    // A text that is no item, such as the empty one that ShowChoices sets, is ignored.
    const auto chosen = std::ranges::find(items, list.widget->Value());
    if (isShowingChoices || chosen == items.end()) return;
    SelectPart(trucks[list.truck], list.type, chosen - items.begin());
    // Fitting one part may have changed other types as well, so all lists are refreshed and not
    // just this one.
    ShowChoices();
}

/// A list with nothing fitted reads as its type.
void PartListsScreen::ShowChoices() {
    // While this is set, OnListChanged ignores changes; otherwise a change raised by SetValue
    // would be taken for a choice and would start the selection again.
    isShowingChoices = true;
    for (const auto& [widget, truck, type] : popupLists) {
        const std::vector<int>& ids = trucks[truck].PartsOfType(type);
        const auto shown =
            std::ranges::find_if(ids, [&](int id) { return trucks[truck].IsShown(id); });
        widget->SetValue(shown == ids.end() ? "" : trucks[truck].PartOf(*shown).partName);
        // Done after SetValue, so that the type's name is what remains on the label in place of
        // "None" or "Stock".
        if (shown == ids.end() || *shown < 0) widget->label->text = PartTypeName(type);
    }
    isShowingChoices = false;
}

std::string PartListsScreen::SaveSetup(const TaggedTruck& truck) {
    // Gives a string such as "-3,5,12". Empty entries are stored too, so that loading -3 hides
    // whatever bumper is shown then.
    std::string setup = fmt::format("{}", fmt::join(truck.ActiveParts(), ","));
    Preferences::SetString(truck.SetupKey(), setup);
    if (savedText) savedText->text = "Saved: " + setup;
    return setup;
}

UpgradeParts::Trucks UpgradeParts::LoadTable() {
    const auto text = Resources::Load<std::string>("Trucks1");
    const std::optional<Trucks> table = ReadJsonRecord(text ? *text : "", [](const Json& file) {
        Trucks read;
        for (const Json& truck : file.at("trucks")) {
            std::vector<PartBase> parts;
            for (const Json& part : truck.at("parts")) parts.push_back(ReadPart(part));
            // If the file names a truck twice, emplace keeps the first table.
            read.emplace(truck.at("truckName"), std::move(parts));
        }
        return read;
    });
    if (!table) throw std::runtime_error("Trucks1 is not a part table");
    return *table;
}

void UpgradeParts::Start() {
    // Must come before the base's Start, which calls Identify for each part, and that searches
    // this table.
    trucksFromJson = LoadTable();
    PartListsScreen::Start();
}

PartBase UpgradeParts::Identify(const std::string& truckName, const std::string& objectName) const {
    // Only the text before the first underscore counts: "12_Big Bumper" gives 12. A name that does
    // not start with a number throws.
    const int id = Number(Split(objectName, '_').front());
    if (const auto table = trucksFromJson.find(truckName); table != trucksFromJson.end()) {
        const auto part = std::ranges::find(table->second, id, &PartBase::globalPartID);
        if (part != table->second.end()) return *part;
    }
    throw std::runtime_error(fmt::format("Trucks1 has no part {} for {}", id, truckName));
}

void UpgradeParts::SelectPart(TaggedTruck& truck, PartType type, size_t index) {
    // Fit may also change parts of other types, to meet needs and clear exclusions.
    truck.Fit(truck.PartsOfType(type).at(index));
}

void UpgradeParts::LoadSetup(TaggedTruck& truck, const std::string& setup) {
    for (const std::string& field : Split(setup, ',')) {
        const std::optional<int> id = ParseInt(field);
        // An unknown or unreadable id is logged and skipped, and the others still load. Show is
        // used and not Fit, so each saved part is put back just as it was listed, without its
        // needs being followed.
        if (id && truck.Has(*id)) {
            truck.Show(*id);
        } else {
            Log::Error("bad load setup string format");
        }
    }
}

PartBase UpgradePartsOLD::ParseName(const std::string& objectName) {
    constexpr size_t kFirstWord = 3;
    // "7_Hood_2_Steel_Scoop&3!5,9" splits at & into two sides. The left gives id 7, type Hood,
    // number 2 and the name "Steel Scoop"; the right gives the needed 3 and the excluded 5 and 9.
    const std::vector<std::string> sides = Split(objectName, '&');
    const std::vector<std::string> fields = Split(sides.front(), '_');
    const std::vector<std::string> lists = Split(sides.back(), '!');
    // Checked before any field is used. Without an &, front and back are the same text, and the
    // count of sides catches it.
    if (sides.size() != 2 || lists.size() != 2 || fields.size() <= kFirstWord) {
        throw std::runtime_error(fmt::format("\"{}\" is not the name of a part", objectName));
    }
    return {.globalPartID = Number(fields[0]),
            .partType = PartTypeNamed(fields[1]),
            .partNumber = Number(fields[2]),
            .partName = Join({fields.begin() + kFirstWord, fields.end()}, " "),
            .requireList = Numbers(lists[0]),
            .excludeList = Numbers(lists[1])};
}

void UpgradePartsOLD::SelectPart(TaggedTruck&, PartType type, size_t index) {
    trucks.front().Show(trucks.front().PartsOfType(type).at(index));
}

std::string UpgradePartsOLD::SaveSetup(const TaggedTruck& truck) {
    std::string setup = PartListsScreen::SaveSetup(truck);
    Log::Info("Save: {}", setup);
    return setup;
}

void UpgradePartsOLD::LoadSetup(TaggedTruck& truck, const std::string& setup) {
    Log::Info("Load: {}", setup);
    // The whole string is parsed first, so a faulty number throws before any part changes. An
    // unknown id throws only when its turn comes, after the ids before it have been shown.
    for (const int id : Numbers(setup)) {
        if (!truck.Has(id))
            throw std::runtime_error(
                fmt::format("{} names the unknown part {}", truck.SetupKey(), id));
        truck.Show(id);
        Log::Info("{}", truck.PartOf(id).partObject->name);
    }
}

}  // namespace quib
