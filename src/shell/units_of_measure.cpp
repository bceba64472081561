/*
 * Scales a base quantity by one fixed factor per target unit; the base unit itself, like any
 * unlisted value, returns it unchanged.
 */
#include "shell/units_of_measure.h"

namespace quib {

// Keeps fractions of the unit: 5400 seconds are 1.5 hours.
float UnitsOfMeasure::GetTime(float seconds, TimeIncrement unit) {
    switch (unit) {
        case TimeIncrement::Minutes: return seconds / 60;
        case TimeIncrement::Hours: return seconds / 3600;
        case TimeIncrement::Days: return seconds / 86400;
        default: return seconds;
    }
}

float UnitsOfMeasure::GetDistance(float meters, Distance unit) {
    switch (unit) {
        case Distance::Kilometers: return meters * 0.001f;
        case Distance::Feet: return meters * 3.28084f;
        case Distance::Miles: return meters * 6.21371e-4f;
        default: return meters;
    }
}

float UnitsOfMeasure::GetWeight(float kilograms, Weight unit) {
    return unit == Weight::Pounds ? kilograms * 2.20462f : kilograms;
}

}  // namespace quib
