/// The player's five choices of how to drive, saved as their indices joined by "|".
#pragma once

#include <string>

namespace quib {

struct ControlSettings {
    int steeringIndex = 0;  ///< Wheel, buttons or tilt.
    int throttleIndex = 0;  ///< Pedals or slider.
    int reverseIndex = 0;   ///< Automatic or manual.
    int ebrakeIndex = 0;    ///< Held or sticky.
    int shiftingIndex = 0;  ///< Automatic or manual.

    std::string GetString() const;
    /// An empty or damaged text gives the defaults. The older form of ten fields is saved again in
    /// the present one.
    static ControlSettings MakeSettings(const std::string& saveString);

    /// Each saves the whole record.
    void SetSteering(int index) { Set(steeringIndex, index); }
    void SetThrottle(int index) { Set(throttleIndex, index); }
    void SetReverse(int index) { Set(reverseIndex, index); }
    void SetEbrake(int index) { Set(ebrakeIndex, index); }
    void SetShifting(int index) { Set(shiftingIndex, index); }

private:
    void Set(int& field, int index);
};

}  // namespace quib
