/// The two texts that come with every truck: "/setup", which groups its body parts into the options
/// of the parts screen, and "/prices". Reading either throws an error that names the resource.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace quib {

/// One option of a category.
struct Group {
    std::vector<Handle<Node>> parts;  ///< An empty one stands for fitting nothing.
};

struct Category {
    std::string name;
    std::vector<Group> groups;  ///< In the order of the screen.
};

/// By the categories' names.
using PartsCatalogue = std::map<std::string, Category, std::less<>>;

/// The categories of a catalogue's text in its order, with their parts found under `truck`.
std::vector<Category> ReadCategories(const std::string& text, Node& truck);
/// Reads the catalogue of the truck that this root is named after, and finds its parts under it.
PartsCatalogue LoadPartsCatalogue(Node& truck);

struct UpgradePricesJson {
    std::map<std::string, int> bodyParts;  ///< By the part's number in decimal.

    static UpgradePricesJson Load(const std::string& truckName);
    /// 0 for a part that is not listed.
    int GetBodyPartPrice(const std::string& name) const;
};

}  // namespace quib
