/*
 * A drag on the scroll bar goes straight to the control and is mirrored on the meter, which stays
 * visible from the first change until the drag ends.
 */
#include "controls/analog/analog_throttle.h"

#include "platform/ui/widgets/slider.h"
#include "shell/tutorial_gui.h"

namespace quib {

void AnalogThrottle::Start() {
    scrollBar->onChange.Subscribe(this, &AnalogThrottle::UpdateThrottle);
    scrollBar->onDragFinished.Subscribe(this, &AnalogThrottle::ZeroThrottle);
    TurnOffMeter();
}

void AnalogThrottle::UpdateThrottle() {
    slider->GetNode().SetActive(true);
    slider->SetValue(scrollBar->Value());
    SendValueToControl(scrollBar->Value());
    const auto tutorial = TutorialGUI::Instance();
    if (tutorial &&
        (tutorial->ThrottleTutorialIsNeeded() || tutorial->throttleTutorial->IsActive())) {
        tutorial->SetThrottleTutorialIsNeeded(false);
    }
}

void AnalogThrottle::ZeroThrottle() {
    scrollBar->SetValueSilently(0);
    slider->SetValueSilently(0);
    // Zero has to be sent here, because the control would otherwise hold the last throttle value
    // after the finger lifts.
    SendValueToControl(0);
    TurnOffMeter();
}

void AnalogThrottle::TurnOffMeter() {
    slider->GetNode().SetActive(false);
}

}  // namespace quib
