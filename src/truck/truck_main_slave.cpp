#include "truck/truck_main_slave.h"

#include "platform/text.h"

namespace quib {

std::string TruckMainSlave::GetColorsString() const {
    std::vector<std::string> slots;
    for (const Color& color : colors) {
        slots.push_back(Join({FloatText(color.r), FloatText(color.g), FloatText(color.b)}, ","));
    }
    return Join(slots, "|");
}

void TruckMainSlave::SetColors(const Colors& newColors) {
    colors = newColors;
}

}  // namespace quib
