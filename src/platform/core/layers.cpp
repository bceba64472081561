/*
 * Translates layer names to numbers and back by searching one table, so the two directions cannot
 * drift apart.
 */
#include "platform/layers.h"

#include <utility>

namespace quib {
namespace {

// A layer needs a row here to be found by name or number. The names are literals, so the views
// that NameOf returns stay valid for the whole run.
constexpr std::pair<std::string_view, int> kNames[] = {
    {"Default", Layer::Default},
    {"IgnoreRaycast", Layer::IgnoreRaycast},
    {"UI", Layer::UI},
    {"Ground", Layer::Ground},
    {"TruckAxle", Layer::TruckAxle},
    {"TruckBody", Layer::TruckBody},
    {"Wheel", Layer::Wheel},
    {"Ball", Layer::Ball},
    {"Scenery", Layer::Scenery},
    {"FrontGateCollider", Layer::FrontGateCollider},
    {"RearGateCollider", Layer::RearGateCollider},
    {"Gate", Layer::Gate},
    {"NoWinch", Layer::NoWinch},
    {"Treetop", Layer::Treetop},
    {"Goat", Layer::Goat},
    {"Gauge", Layer::Gauge},
    {"Hoop", Layer::Hoop},
    {"RemoteBody", Layer::RemoteBody},
    {"RemoteAxle", Layer::RemoteAxle},
    {"WheelOnly", Layer::WheelOnly},
    {"ThinMud", Layer::ThinMud},
    {"MediumMud", Layer::MediumMud},
    {"ThickMud", Layer::ThickMud},
    {"MuddyWater", Layer::MuddyWater},
    {"ClearWater", Layer::ClearWater},
};

}  // namespace

// The match is exact: "Ground" is found, while "ground" gives -1, as does any other unknown name.
int Layer::FromName(std::string_view name) {
    for (const auto& [layerName, layer] : kNames) {
        if (layerName == name) return layer;
    }
    return -1;
}

// A number without a row gives an empty view.
std::string_view Layer::NameOf(int layer) {
    for (const auto& [name, number] : kNames) {
        if (number == layer) return name;
    }
    return {};
}

}  // namespace quib
