#include "platform/layers.h"

#include <utility>

namespace quib {

int Layer::FromName(std::string_view name) {
    static constexpr std::pair<std::string_view, int> kNames[] = {
        {"Default", Default},
        {"IgnoreRaycast", IgnoreRaycast},
        {"UI", UI},
        {"Ground", Ground},
        {"TruckAxle", TruckAxle},
        {"TruckBody", TruckBody},
        {"Wheel", Wheel},
        {"Ball", Ball},
        {"Scenery", Scenery},
        {"FrontGateCollider", FrontGateCollider},
        {"RearGateCollider", RearGateCollider},
        {"Gate", Gate},
        {"NoWinch", NoWinch},
        {"Goat", Goat},
        {"RemoteBody", RemoteBody},
        {"RemoteAxle", RemoteAxle},
        {"WheelOnly", WheelOnly},
        {"ThinMud", ThinMud},
        {"MediumMud", MediumMud},
        {"ThickMud", ThickMud},
        {"MuddyWater", MuddyWater},
        {"ClearWater", ClearWater},
    };
    for (const auto& [layerName, layer] : kNames) {
        if (layerName == name) return layer;
    }
    return -1;
}

}  // namespace quib
