/// A truck as the drop-down part screens see it. Its parts are the renderers tagged "Part" under
/// its mesh combiner. Each has a type, and of each type one is shown at a time; every type but the
/// exhaust also has an empty entry, with a negative id, that stands for fitting nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace quib {

/// The numbers are those of the part table.
enum class PartType {
    None,
    Bed,
    Cage,
    Bumper,
    Fender,
    Box,
    Hood,
    Light,
    Exhaust,
    Mirror,
    Slider,
    Rack,
    Gate,
    Shell
};

std::string PartTypeName(PartType type);
/// Throws when there is no type of that name.
PartType PartTypeNamed(std::string_view name);

struct PartBase {
    int globalPartID = 0;
    PartType partType = PartType::None;
    int partNumber = -1;                 ///< Within its type.
    std::string partName;                ///< As the list shows it.
    std::vector<int> requireList;        ///< The ids of parts that it needs, all of them.
    std::vector<int> requireEitherList;  ///< It needs one of these.
    std::vector<int> excludeList;        ///< It leaves no room for these.
};

class TaggedTruck {
public:
    struct Part : PartBase {
        Handle<Node> partObject;
    };
    /// Tells what a part is from the name of its node.
    using Identify = std::function<PartBase(const std::string& objectName)>;

    /// Hides every part.
    TaggedTruck(Node& truck, const Identify& identify);

    /// The empty entry first, and then in the order of the nodes.
    const std::vector<int>& PartsOfType(PartType type) const;
    bool Has(int id) const { return allParts.contains(id); }
    const Part& PartOf(int id) const { return allParts.at(id); }
    bool IsShown(int id) const { return Has(id) && PartOf(id).partObject->IsActive(); }
    /// Ascending.
    std::vector<int> ActiveParts() const;

    /// In place of the others of its type.
    void Show(int id);
    /// The same, with what the part needs, and without what is in its way or has lost its hold.
    void Fit(int id);

    /// The preference under which the choice is kept.
    std::string SetupKey() const { return truckName + "Setup"; }

private:
    void Add(const PartBase& part, Node& object);
    void Remove(int id);
    void FitWithNeeds(int id, std::vector<int>& fitted);
    bool HasWhatItNeeds(int id) const;

    std::string truckName;
    std::map<int, Part> allParts;  ///< By id.
    std::map<PartType, std::vector<int>> partsByType;
};

}  // namespace quib
