/// Converts the game's seconds, metres and kilograms into the units that a player reads.
#pragma once

namespace quib {

class UnitsOfMeasure {
public:
    enum class SystemOfUnits { Metric, Imperial };
    enum class Distance { Meters, Kilometers, Feet, Miles };
    enum class Weight { Kilograms, Pounds };
    enum class TimeIncrement { Seconds, Minutes, Hours, Days };

    static float GetTime(float seconds, TimeIncrement unit);
    static float GetDistance(float meters, Distance unit);
    static float GetWeight(float kilograms, Weight unit);
};

}  // namespace quib
