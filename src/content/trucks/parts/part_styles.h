/// The bolt-on parts. A style is drawn to fit any hull, and a truck's description picks the styles
/// that it offers in each category.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "content/trucks/body/hull.h"

namespace quib {

struct PartModel {
    Shape shape;
    Path exhausts;  ///< Where smoke comes out.
    struct Spare {
        Vector3 position;
        Vector3 facing;
    };
    std::optional<Spare> spare;        ///< A wheel that the part carries.
    std::optional<Vector3> airIntake;  ///< Where the engine draws its air when the part is fitted.
};

struct PartStyle {
    std::string_view name;
    int price = 0;
    PartModel (*build)(const Hull&) = nullptr;
};

struct PartCategory {
    std::string_view name;  ///< As the parts screen knows it; also the name of its camera view.
    /// Saved games hold part numbers, which come from the places in these lists: add at the end.
    std::span<const PartStyle> styles;
};

std::span<const PartCategory> PartCategories();

std::span<const PartStyle> LiveryStyles();
std::span<const PartStyle> FrontBumperStyles();
std::span<const PartStyle> RearBumperStyles();
std::span<const PartStyle> MirrorStyles();
std::span<const PartStyle> FrontFenderStyles();
std::span<const PartStyle> RearFenderStyles();
std::span<const PartStyle> SliderStyles();
std::span<const PartStyle> CargoStyles();
std::span<const PartStyle> BonnetStyles();
std::span<const PartStyle> CrewStyles();

/// Where the rope leaves the winch, whichever bumper is fitted.
Vector3 FairleadPosition(const Hull& hull);
/// Both are drawn around that point.
Shape WinchBody();
Shape WinchHook();

}  // namespace quib
