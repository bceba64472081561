/// The trucks of resources/trucks, as the game asks for them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quib {

struct TruckOffer {
    std::string name;
    int price = 0;
};

/// The cheapest first.
std::vector<TruckOffer> TruckOffers();

/// Where the workshop saves views that were framed by hand. They replace the generated ones.
std::filesystem::path AuthoredViewsFile(const std::string& truckName);

/// For each truck NAME the model "NAME/NAME" and the texts "NAME/setup", "NAME/prices" and
/// "NAME/views"; and the tyres and rims.
void RegisterTrucks();

}  // namespace quib
