/*
 * Keeps a truck's parts by id and by type, and switches their nodes on and off. The constructor
 * fills both maps, first with the empty entries and then with the tagged renderers, and nothing is
 * added later. What is shown is recorded only in the nodes' active state, which each query reads
 * afresh. Show swaps one part in; Fit also follows the lists of needs and exclusions, and then
 * takes off what is left without support.
 */
#include "workshop/parts/tagged_truck.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "truck/parts/combine_meshes.h"

namespace quib {
namespace {

// Must keep the order of PartType, since names and types are converted by position: "Hood" is at
// 6, as PartType::Hood is.
constexpr std::string_view kTypeNames[] = {"None",   "Bed",  "Cage",  "Bumper",  "Fender",
                                           "Box",    "Hood", "Light", "Exhaust", "Mirror",
                                           "Slider", "Rack", "Gate",  "Shell"};

/// Their ids count down from -1 in this order.
constexpr PartType kTypesWithEmptyEntry[] = {PartType::Bed,    PartType::Cage,  PartType::Bumper,
                                             PartType::Fender, PartType::Box,   PartType::Hood,
                                             PartType::Mirror, PartType::Light, PartType::Slider,
                                             PartType::Rack,   PartType::Gate,  PartType::Shell};

bool Lists(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

std::string PartTypeName(PartType type) {
    return std::string(kTypeNames[static_cast<int>(type)]);
}

PartType PartTypeNamed(std::string_view name) {
    const auto match = std::ranges::find(kTypeNames, name);
    if (match == std::end(kTypeNames))
        throw std::runtime_error(fmt::format("there is no part type \"{}\"", name));
    return static_cast<PartType>(match - std::begin(kTypeNames));
}

TaggedTruck::TaggedTruck(Node& truck, const Identify& identify) : truckName(truck.name) {
    // The id is lowered before use, so Bed gets -1, Cage -2 and Shell -12. Saved set-ups contain
    // these ids, so a new order would change what they mean.
    for (int id = 0; const PartType type : kTypesWithEmptyEntry) {
        Add({--id, type, -1, type == PartType::Hood ? "Stock" : "None"},
            Scenes::CreateNode(PartTypeName(type) + " None"));
    }
    Node& upgradePartsParent = truck.GetComponentInChildren<CombineMeshes>(Search::All)->GetNode();
    for (const Handle<MeshRenderer>& renderer :
         upgradePartsParent.GetComponentsInChildren<MeshRenderer>(Search::All)) {
        Node& object = renderer->GetNode();
        if (object.tag != "Part") continue;
        Add(identify(object.name), object);
        object.SetActive(false);
    }
}

void TaggedTruck::Add(const PartBase& part, Node& object) {
    // emplace leaves the map alone when the id is taken and reports false, so a duplicate never
    // replaces the first part.
    if (!allParts.emplace(part.globalPartID, Part{part, object}).second) {
        throw std::runtime_error(fmt::format("{} has two parts {}", truckName, part.globalPartID));
    }
    partsByType[part.partType].push_back(part.globalPartID);
}

const std::vector<int>& TaggedTruck::PartsOfType(PartType type) const {
    // Gives the returned reference something lasting to refer to when the truck has no part of the
    // type.
    static const std::vector<int> kNone;
    const auto parts = partsByType.find(type);
    return parts == partsByType.end() ? kNone : parts->second;
}

std::vector<int> TaggedTruck::ActiveParts() const {
    std::vector<int> ids;
    // The map is sorted by id, so the negative empty entries come before the real parts.
    for (const auto& [id, part] : allParts) {
        if (part.partObject->IsActive()) ids.push_back(id);
    }
    return ids;
}

void TaggedTruck::Show(int id) {
    for (const int other : PartsOfType(PartOf(id).partType))
        PartOf(other).partObject->SetActive(other == id);
}

void TaggedTruck::Remove(int id) {
    PartOf(id).partObject->SetActive(false);
    // The empty entry was added first, so it leads its type's list. An exhaust has none, and after
    // its removal nothing of that type is shown.
    const int first = PartsOfType(PartOf(id).partType).front();
    if (first < 0) Show(first);
}

void TaggedTruck::Fit(int id) {
    std::vector<int> fitted;
    FitWithNeeds(id, fitted);
    // Each part that comes off may be the one that another was mounted on.
    for (;;) {
        // Taken anew in each round, because Remove changes it. Empty entries need nothing, so each
        // round takes off a real part and the loop ends.
        const std::vector<int> shown = ActiveParts();
        const auto loose =
            std::ranges::find_if_not(shown, [this](int part) { return HasWhatItNeeds(part); });
        if (loose == shown.end()) return;
        Remove(*loose);
    }
}

/// `fitted` ends the search where parts need each other.
void TaggedTruck::FitWithNeeds(int id, std::vector<int>& fitted) {
    // An id that the truck lacks is passed over. If a part required it, HasWhatItNeeds stays false
    // and Fit takes that part off again.
    if (!Has(id) || Lists(fitted, id)) return;
    fitted.push_back(id);
    const Part& part = PartOf(id);
    Show(id);
    // It is enough that one of the two parts excludes the other. The loop runs over a copy of the
    // ids, so removing parts does not disturb it.
    for (const int other : ActiveParts()) {
        if (Lists(part.excludeList, other) || Lists(PartOf(other).excludeList, id)) Remove(other);
    }
    for (const int needed : part.requireList) FitWithNeeds(needed, fitted);
    // With alternatives 4 and 7 and neither shown, 4 is fitted; if 7 is shown and the required
    // parts are too, nothing changes.
    if (!HasWhatItNeeds(id) && !part.requireEitherList.empty())
        FitWithNeeds(part.requireEitherList.front(), fitted);
}

bool TaggedTruck::HasWhatItNeeds(int id) const {
    const Part& part = PartOf(id);
    const auto isShown = [this](int other) { return IsShown(other); };
    // The test for an empty list is needed because any_of is false on an empty range, while all_of
    // is true.
    return std::ranges::all_of(part.requireList, isShown) &&
           (part.requireEitherList.empty() || std::ranges::any_of(part.requireEitherList, isShown));
}

}  // namespace quib
