/// A throttle that opens as far as the finger is up a slider, and closes when it lifts.
#pragma once

#include "controls/analog/on_screen_controls.h"

namespace quib {

class UIProgressBar;
class UISlider;

class AnalogThrottle final : public OnScreenControl {
public:
    Handle<UIProgressBar> slider;  ///< The meter, hidden while the throttle is closed.
    Handle<UISlider> scrollBar;    ///< Takes the finger.

    void UpdateThrottle();
    void ZeroThrottle();
    void TurnOffMeter();

    void Start() override;
};

}  // namespace quib
