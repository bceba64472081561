/// The coefficient sets of the tyre curves: a front and a rear set for each of six kinds of tyre.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace quib {

enum class Tires {
    competition_front,
    competition_rear,
    supersport_front,
    supersport_rear,
    sport_front,
    sport_rear,
    touring_front,
    touring_rear,
    dizezev_front,
    dizezev_rear,
    truck_front,
    truck_rear,
};

struct TireParameters {
    using Lateral = std::array<float, 15>;
    using Longitudinal = std::array<float, 11>;
    using Aligning = std::array<float, 18>;

    std::string_view name;
    Lateral a;
    Longitudinal b;
    std::optional<Aligning> c;  ///< A set without one leaves the tyre's own.

    /// In the order of Tires.
    static std::span<const TireParameters> All();
    static const TireParameters& Of(Tires tires) { return All()[static_cast<int>(tires)]; }
    static std::optional<Tires> FromName(std::string_view name);
};

}  // namespace quib
