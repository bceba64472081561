/// One of the suspensions that can be fitted to an end of a truck. A solid axle has its body and
/// its one joint on this node; an independent suspension has them on "Left" and "Right" below it.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "truck/truck_options.h"

namespace quib {

struct SuspensionOptions {
    std::vector<int> lifts;   ///< Inches.
    std::vector<int> widths;  ///< Inches more on each side.
};

class SuspensionModel : public Component {
public:
    FrontOrRear frontOrRear = FrontOrRear::Front;
    bool isIFS = false;  ///< The two wheels move independently.
    SuspensionOptions suspensionOptions;
    int defaultHeightIndex = 0;
    int defaultWidthIndex = 0;
};

}  // namespace quib
