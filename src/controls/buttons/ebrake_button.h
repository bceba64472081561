/// The parking brake. It is on while its control is held, or, when sticky, from one press to the
/// next. Its plate is black, and red while a sticky brake is on; the lamp on the dashboard shows
/// the brake in either mode.
#pragma once

#include "controls/buttons/control_buttons.h"

namespace quib {

class EBrakebutton final : public Singleton<EBrakebutton, ControlButtons> {
public:
    static inline bool isSticky = false;
    static inline bool isEbrakeEngaged = false;

    Handle<Node> indicator;  ///< Shown while the brake is on.
    float alpha = 0;         ///< Of the plate's paint; taken from the plate when first enabled.

    /// The control went down, or came up.
    void On();
    void Off();

    void OnEnable() override;
    /// Others release the brake too, as when a run is stopped.
    void Update() override;

private:
    void Engage(bool isEngaged);
};

}  // namespace quib
