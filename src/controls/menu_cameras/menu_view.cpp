/*
 * Converts between the JSON text of a truck's views and MenuView records. Vectors and the zoom are
 * kept as strings in the JSON, so both directions go through the text helpers. Reading is all or
 * nothing: one bad view throws, and no list is returned.
 */
#include "controls/menu_cameras/menu_view.h"

#include <nlohmann/json.hpp>

#include "platform/text.h"
#include "shell/utilities/extension_methods.h"

namespace quib {
namespace {

float ToFloat(const std::string& text) {
    if (const std::optional<float> value = ParseFloat(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" in a menu view is not a number", text));
}

}  // namespace

std::vector<MenuView> ParseMenuViews(std::string_view text) {
    const nlohmann::json file = nlohmann::json::parse(text);
    std::vector<MenuView> views;
    for (const nlohmann::json& view : file.at("MenuViews")) {
        // A missing member throws, and so does one that is not a string: a zoom must be written
        // "-5", not -5.
        const auto member = [&view](const char* name) { return view.at(name).get<std::string>(); };
        views.push_back(
            {member("ViewName"), ExtensionMethods::MyToVector3(member("HorizontalRotation")),
             ExtensionMethods::MyToVector3(member("VerticalRotation")), ToFloat(member("Zoom")),
             ExtensionMethods::MyToVector3(member("TargetPosition"))});
    }
    return views;
}

std::string MenuViewsText(const std::string& truckName, const std::vector<MenuView>& views) {
    // The ordered type keeps the members as they are listed here; the plain json type would sort
    // them by name. ParseMenuViews does not read TruckName back.
    nlohmann::ordered_json file = {{"TruckName", truckName},
                                   {"MenuViews", nlohmann::ordered_json::array()}};
    for (const MenuView& view : views) {
        // A braced list of pairs that each begin with a string becomes a JSON object, so this
        // appends one object for each view.
        file["MenuViews"].push_back(
            {{"ViewName", view.ViewName},
             {"HorizontalRotation", ExtensionMethods::MyToString(view.HorizontalRotation)},
             {"VerticalRotation", ExtensionMethods::MyToString(view.VerticalRotation)},
             {"Zoom", FloatText(view.Zoom)},
             {"TargetPosition", ExtensionMethods::MyToString(view.TargetPosition)}});
    }
    return file.dump(2);
}

}  // namespace quib
