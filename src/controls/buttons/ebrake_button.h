/// The parking brake. It is on while its control is held, or, when sticky, from one press to the
/// next.
#pragma once

#include "controls/buttons/control_buttons.h"

namespace quib {

class EBrakebutton final : public Singleton<EBrakebutton, ControlButtons> {
public:
    static inline bool isSticky = false;
    static inline bool isEbrakeEngaged = false;

    Handle<Node> indicator;  ///< Shown while the brake is on.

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
