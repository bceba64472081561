/// What can be chosen for a truck, and the records of what has been. Sizes are in inches.
#pragma once

#include <vector>

namespace quib {

enum class FrontOrRear { Front, Rear, Both };
/// The paint slots. Colours are always kept, saved and sent in this order.
enum class ColorType { Body, Metal, Tube, Axle, Ring, Spokes, Bolts };
enum class Corner { FrontRight, FrontLeft, RearRight, RearLeft };

inline constexpr FrontOrRear kBothEnds[] = {FrontOrRear::Front, FrontOrRear::Rear};
inline constexpr int kColorTypeCount = 7;
inline constexpr int kPowertrainLevels = 30;
/// Metres per inch, as every truck is built.
inline constexpr float kInchesToUnits = 0.0253f;

/// Each default is the index that applies while nothing is saved.
struct WheelOptions {
    int widthDefault = 0;
    std::vector<float> widths;
    int rimsDefault = 0;
    std::vector<int> rims;
    int heightsDefault = 0;
    std::vector<int> heights;
    int wheelTypesDefault = 0;
    std::vector<int> wheelTypes;
    int tireTypesDefault = 0;
    std::vector<int> tireType;
};

/// Each ladder runs from its start at the first level to its end at the last.
struct PowertrainOptions {
    int powerStart = 0;
    int powerEnd = 0;
    int powerTotalCost = 0;
    float tractionStart = 0;
    float tractionEnd = 0;
    int tractionTotalCost = 0;
    int brakesStart = 0;  ///< N·m.
    int brakesEnd = 0;
    int brakesTotalCost = 0;
    float powerToTorqueRatio = 1;  ///< A power value times this is CV, and divided by it N·m.
};

struct CurrentSuspensionOption {
    int frontSuspTypeIndex = 0;
    int rearSuspTypeIndex = 0;
    int frontLiftIndex = 0;
    int rearLiftIndex = 0;
    int frontWidthIndex = 0;
    int rearWidthIndex = 0;
};

/// Each amount in 0..1.
struct CurrentSuspensionTuning {
    float frontSuspSpringAmount = 0.5f;
    float rearSuspSpringAmount = 0.5f;
    float frontSuspDampAmount = 0.5f;
    float rearSuspDampAmount = 0.5f;
};

struct CurrentWheelOption {
    int widthIndex = 0;
    int heightIndex = 0;
    int wheelSizeIndex = 0;  ///< The rim's size.
    int wheelIndex = 0;      ///< The rim's type.
    int tireIndex = 0;       ///< The tyre's type.
};

/// Each level from 1 to kPowertrainLevels.
struct CurrentPowertrainOption {
    int power = 1;
    int traction = 1;
    int brakes = 1;
};

}  // namespace quib
