/*
 * Keeps the coefficients of the tyre curves in one constant table, and finds a set in it by
 * position or by name. A row's position is its value in Tires: Of indexes what All returns, and
 * FromName turns the position of a match back into a Tires. A row added, removed or moved must
 * therefore change the enum alike.
 */
#include "vehicle/wheel/tire_parameters.h"

namespace quib {
namespace {

// clang-format off
constexpr TireParameters::Lateral
    kCompetitionFrontA{1.5,    0, 1600, 2600, 8.7,   0.014, -0.24,  1, -0.03, -0.0013,  -0.15,   -8.5, -0.29, 17.8, -2.4},
    kCompetitionRearA {1.5,    0, 1800, 2600, 8.7,   0.014, -0.24,  1, -0.03, -0.0013,  -0.06,   -8.5, -0.29, 17.8, -2.4},
    kSuperSportFrontA {1.5,  -20, 1600, 2600, 8.7,   0.014, -0.24,  1, -0.03, -0.0013,  -0.15,   -8.5, -0.29, 17.8, -2.4},
    kSuperSportRearA  {1.5,  -27, 1800, 2600, 8.7,   0.014, -0.24,  1, -0.03, -0.0013,  -0.06,   -8.5, -0.29, 17.8, -2.4},
    kSportA           {1.4,    0, 1800, 2600, 8.726, 0,     -0.359, 1,  0,    -0.00611, -0.0322,  0,    0,     0,    0},
    kTouringA         {1.55, -27, 1750, 1900, 7.2,   0.014, -0.24,  1, -0.03, -0.0013,  -0.15,   -8.5, -0.29, 17.8, -2.4},
    kDizEzevA         {1.4,    0, 1800, 2600, 8.7,   0.014, -0.24,  1, -0.03, -0.0013,  -0.06,   -8.5, -0.29, 17.8, -2.4},
    kTruckA           {1.4,    0, 2000, 2600, 8.7,   0.014, -0.24,  1, -0.03, -0.0013,  -0.06,   -8.5, -0.29, 17.8, -2.4};

// The wheel reads the peak along the tread as (b[1] * load + b[2]) * load before grip, so a
// negative b[1] makes it grow less than the load: the rear supersport tyre gives 5920 N at 4 kN
// but 10080 N at 8 kN.
constexpr TireParameters::Longitudinal
    kCompetitionFrontB{1.5,  -10, 1950, 23.3, 390, 0.05,  0, 0.055, -0.024, 0.014, 0.26},
    kCompetitionRearB {1.5,  -12, 1700, 23.3, 370, 0.1,   0, 0.055, -0.024, 0.014, 0.26},
    kSuperSportFrontB {1.5,  -40, 1950, 23.3, 390, 0.05,  0, 0.055, -0.024, 0.014, 0.26},
    kSuperSportRearB  {1.5,  -55, 1700, 23.3, 370, 0.1,   0, 0.055, -0.024, 0.014, 0.26},
    kSportB           {1.65,   0, 1690,  0,   229, 0,     0, 0,     -1,     0,     0},
    kTouringB         {1.65, -55, 1800, 23.3, 410, 0.075, 0, 0.055, -0.024, 0.014, 0.26},
    kDizEzevB         {1.5,    0, 1700, 23.3, 370, 0.1,   0, 0.055, -0.024, 0.014, 0.26},
    kTruckB           {1.5,    0, 2300, 23.3, 370, 0.1,   0, 0.055, -0.024, 0.014, 0.26};

// Tire takes the front one as its initial c, so the competition_front row must keep an aligning
// set.
constexpr TireParameters::Aligning
    kCompetitionFrontC{2.2, -3.9, -3.9, -1.26, -8.2, 0.025, 0, 0.044, -0.58, 0.18, 0.043, 0.048, -0.0035, -0.18, 0.14, -1.029, 0.27, -1.1},
    kCompetitionRearC {2.2, -4.1, -3.9, -1.36, -8.1, 0.025, 0, 0.044, -0.58, 0.18, 0.043, 0.048, -0.0035, -0.18, 0.14, -1.029, 0.27, -1.1};
// clang-format on

constexpr TireParameters kSets[] = {
    {"competition_front", kCompetitionFrontA, kCompetitionFrontB, kCompetitionFrontC},
    {"competition_rear", kCompetitionRearA, kCompetitionRearB, kCompetitionRearC},
    {"supersport_front", kSuperSportFrontA, kSuperSportFrontB},
    {"supersport_rear", kSuperSportRearA, kSuperSportRearB},
    {"sport_front", kSportA, kSportB},
    {"sport_rear", kSportA, kSportB},
    {"touring_front", kTouringA, kTouringB},
    {"touring_rear", kTouringA, kTouringB},
    {"dizezev_front", kDizEzevA, kDizEzevB},
    {"dizezev_rear", kDizEzevA, kDizEzevB},
    {"truck_front", kTruckA, kTruckB},
    {"truck_rear", kTruckA, kTruckB},
};

}  // namespace

// The table is constant and static, so the references that Of takes from this view stay valid for
// the whole run.
std::span<const TireParameters> TireParameters::All() {
    return kSets;
}

std::optional<Tires> TireParameters::FromName(std::string_view name) {
    // The match is exact, case included.
    const auto found = std::ranges::find(kSets, name, &TireParameters::name);
    if (found == std::end(kSets)) return std::nullopt;
    // For instance, "touring_front" is found in row 6, the value of Tires::touring_front.
    return static_cast<Tires>(found - kSets);
}

}  // namespace quib
