/// The hub on the root of every truck, the player's own or a copy of another player's: what can be
/// chosen for it, what has been, and the links to its physical parts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/component.h"
#include "truck/truck_options.h"

namespace quib {

class SuspensionModel;

class TruckMainSlave : public Component {
public:
    /// By ColorType.
    using Colors = std::array<Color, kColorTypeCount>;

    Handle<Node> bodyParts;  ///< Its children are the body parts.
    WheelOptions wheelOptions;
    PowertrainOptions powertrainOptions;
    std::vector<Handle<SuspensionModel>> frontSuspensions;  ///< By suspension type.
    std::vector<Handle<SuspensionModel>> rearSuspensions;

    Colors colors;
    CurrentWheelOption wheelOption;
    CurrentSuspensionOption suspensionOption;
    CurrentSuspensionTuning suspensionTuning;

    /// "r,g,b" for each slot, joined by "|".
    std::string GetColorsString() const;
    void SetColors(const Colors& newColors);
};

}  // namespace quib
