/*
 * Turns a truck's JSON texts into categories of scene nodes and a table of prices. Both loaders go
 * through ReadResource, which loads and parses a text and hands it to a callback, so a failure at
 * any of these stages carries the resource's path. ReadCategories parses the text it is given
 * directly, so its errors have no path. Parts are looked up while the text is read, so the truck's
 * nodes must exist by then.
 */
#include "truck/parts/parts_catalogue.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/resources.h"

namespace quib {
namespace {

constexpr std::string_view kEmptySlot = "0";

template <class Read>
auto ReadResource(const std::string& path, Read read) {
    try {
        const auto text = Resources::Load<std::string>(path);
        if (!text) throw std::runtime_error("it could not be loaded");
        return read(nlohmann::json::parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

/// The last node whose name starts so, without looking under one that does.
Handle<Node> FindPart(Node& node, std::string_view prefix) {
    // A prefix also matches longer names: "12" finds a node called "123". The node itself is
    // tested before its children, so the search can end at the root.
    if (node.name.starts_with(prefix)) return node;
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (const Handle<Node> part = FindPart(node.Child(i), prefix)) return part;
    }
    return {};
}

Group ReadGroup(const nlohmann::json& record, Node& truck) {
    Group group;
    for (const auto& prefix : record.at("Parts").get<std::vector<std::string>>()) {
        const Handle<Node> part = FindPart(truck, prefix);
        // A prefix without a node is dropped, but "0" keeps its empty handle, so that fitting
        // nothing remains an entry of the group.
        if (part || prefix == kEmptySlot) group.parts.push_back(part);
    }
    return group;
}

std::vector<Category> CategoriesOf(const nlohmann::json& file, Node& truck) {
    std::vector<Category> categories;
    for (const nlohmann::json& record : file.at("Categories")) {
        Category& category = categories.emplace_back(Category{record.at("CategoryName")});
        for (const nlohmann::json& group : record.at("Groups"))
            category.groups.push_back(ReadGroup(group, truck));
    }
    return categories;
}

}  // namespace

std::vector<Category> ReadCategories(const std::string& text, Node& truck) {
    return CategoriesOf(nlohmann::json::parse(text), truck);
}

PartsCatalogue LoadPartsCatalogue(Node& truck) {
    return ReadResource(truck.name + "/setup", [&](const nlohmann::json& file) {
        PartsCatalogue catalogue;
        for (const Category& category : CategoriesOf(file, truck)) {
            // emplace keeps the first entry and reports false for a name that is taken, so a
            // duplicate stops the load instead of vanishing.
            if (!catalogue.emplace(category.name, category).second)
                throw std::runtime_error("there are two categories " + category.name);
        }
        return catalogue;
    });
}

UpgradePricesJson UpgradePricesJson::Load(const std::string& truckName) {
    return ReadResource(truckName + "/prices", [](const nlohmann::json& file) {
        UpgradePricesJson prices;
        for (const nlohmann::json& part : file.at("BodyParts")) {
            prices.bodyParts.emplace(part.at("Name"), part.at("Price"));
        }
        return prices;
    });
}

int UpgradePricesJson::GetBodyPartPrice(const std::string& name) const {
    const auto part = bodyParts.find(name);
    return part == bodyParts.end() ? 0 : part->second;
}

}  // namespace quib
