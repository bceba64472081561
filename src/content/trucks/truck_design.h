/// One file of resources/trucks, read and checked. docs/content.md explains its members.
#pragma once

#include <array>

#include "content/trucks/body/body_design.h"
#include "content/trucks/parts/part_styles.h"
#include "content/trucks/rig_design.h"

namespace quib {

/// One look that the parts screen offers.
struct PartOption {
    const PartStyle* style = nullptr;  ///< None for nothing fitted.
    int number = 0;                    ///< Of its body part; a spare wheel on it has the next.
};

struct TruckDesign {
    struct Category {
        std::string_view name;
        std::vector<PartOption> options;  ///< The truck is sold with the first.
    };

    std::string name;
    int price = 0;
    std::array<Color, kColorTypeCount> paint;  ///< By ColorType.
    RigDesign rig;
    BodyDesign body;
    std::vector<Category> categories;

    static TruckDesign Load(const std::string& name);
    static TruckDesign Read(const std::string& name, const Description& truck);
};

}  // namespace quib
