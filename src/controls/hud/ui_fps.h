/// Measures the frame rate, and shows it in a label.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class UIfps final : public Singleton<UIfps> {
public:
    Handle<UILabel> label;     ///< Optional. It may be hidden while the measuring goes on.
    float updateInterval = 1;  ///< Seconds for one measurement.

    float fps = 15;  ///< The mean of the frames' rates in the last interval.

    void Update() override;

private:
    float accum = 0;  ///< The sum of the frames' rates in this interval.
    int frames = 0;
    float elapsed = 0;  ///< Seconds of this interval.
};

}  // namespace quib
