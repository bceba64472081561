#include "controls/menu_cameras/menu_view.h"

#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace quib {
namespace {

float ToFloat(const std::string& text) {
    if (const std::optional<float> value = ParseFloat(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" in a menu view is not a number", text));
}

Vector3 ToVector(const std::string& text) {
    const std::vector<std::string> items = Split(text, ',');
    if (items.size() < 3) throw std::invalid_argument(fmt::format("\"{}\" in a menu view is not three numbers", text));
    return {ToFloat(items[0]), ToFloat(items[1]), ToFloat(items[2])};
}

std::string VectorText(Vector3 v) { return Join({FloatText(v.x), FloatText(v.y), FloatText(v.z)}, ","); }

}  // namespace

std::vector<MenuView> ParseMenuViews(std::string_view text) {
    const nlohmann::json file = nlohmann::json::parse(text);
    std::vector<MenuView> views;
    for (const nlohmann::json& view : file.at("MenuViews")) {
        const auto member = [&view](const char* name) { return view.at(name).get<std::string>(); };
        views.push_back({member("ViewName"), ToVector(member("HorizontalRotation")), ToVector(member("VerticalRotation")),
                         ToFloat(member("Zoom")), ToVector(member("TargetPosition"))});
    }
    return views;
}

std::string MenuViewsText(const std::string& truckName, const std::vector<MenuView>& views) {
    nlohmann::ordered_json file = {{"TruckName", truckName}, {"MenuViews", nlohmann::ordered_json::array()}};
    for (const MenuView& view : views) {
        file["MenuViews"].push_back({{"ViewName", view.ViewName},
                                     {"HorizontalRotation", VectorText(view.HorizontalRotation)},
                                     {"VerticalRotation", VectorText(view.VerticalRotation)},
                                     {"Zoom", FloatText(view.Zoom)},
                                     {"TargetPosition", VectorText(view.TargetPosition)}});
    }
    return file.dump(2);
}

}  // namespace quib
