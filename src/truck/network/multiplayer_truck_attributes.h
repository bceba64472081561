/// The description from which other players rebuild a truck: 38 bytes, and a list of part numbers.
///
///     0       the truck's id, which nobody reads
///     1..6    suspension width, lift and type: front, then rear
///     7..11   tyre width, tyre height, rim size, tyre type, rim type
///     12..32  red, green and blue of the seven colours
///     33..36  front and rear spring, front and rear damper, 0..255
///     37      1 in the garage, 0 while driving
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/color.h"
#include "truck/truck_options.h"

namespace quib {

struct MultiplayerTruckAttributes {
    static constexpr size_t kByteCount = 38;

    int truckID = 0;
    CurrentSuspensionOption suspension;
    CurrentWheelOption wheels;
    std::array<Color, kColorTypeCount> colors;
    CurrentSuspensionTuning tuning;
    bool isInMainMenu = false;
    std::vector<int> parts;  ///< The numbers of the fitted body parts.

    /// Nothing for too few bytes; any beyond the last are ignored. Indices are as they were sent.
    static std::optional<MultiplayerTruckAttributes> Read(std::span<const uint8_t> bytes,
                                                          std::span<const int16_t> partNumbers);
    std::vector<uint8_t> GetByteArray() const;
    std::vector<int16_t> GetShortArray() const { return {parts.begin(), parts.end()}; }
};

}  // namespace quib
