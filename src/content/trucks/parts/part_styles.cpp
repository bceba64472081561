/*
 * Gathers the style lists of all part kinds into one table of named categories.
 */
#include "content/trucks/parts/part_styles.h"

namespace quib {

std::span<const PartCategory> PartCategories() {
    // Built on the first call and kept, so the returned span stays valid.
    static const PartCategory kCategories[] = {
        {"Body", LiveryStyles()},
        {"FrontBumper", FrontBumperStyles()},
        {"RearBumper", RearBumperStyles()},
        {"Mirror", MirrorStyles()},
        {"FrontFender", FrontFenderStyles()},
        {"RearFender", RearFenderStyles()},
        {"Slider", SliderStyles()},
        {"Bed", CargoStyles()},
        {"Hood", BonnetStyles()},
        {"Driver", CrewStyles()},
    };
    return kCategories;
}

}  // namespace quib
