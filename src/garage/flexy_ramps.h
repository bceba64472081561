/// A pair of ramps under opposite wheels, on which the player sees how far the suspension flexes.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UIButton;

class FlexyRamps : public Singleton<FlexyRamps> {
public:
    Handle<UIButton> button;
    Handle<Node> xGraphic;   ///< Crosses the switch out while the ramps are off.
    Handle<Node> onGraphic;  ///< Ticks it while they are on.
    Handle<Node> ramps;
    float cooldownTime = 1;  ///< How long the switch rests after it has put the ramps up, s.

    bool rampsAreOn = false;  ///< The player's choice, which outlasts a drive.

    /// The switch: changes the choice, and drops the truck on what is there now.
    void ToggleRamps();
    /// These leave the choice alone.
    void RampsOn();
    void RampsOff();
    void CheckIfRampsButtonOn() { rampsAreOn ? RampsOn() : RampsOff(); }
    /// Puts the ramps where the garage's cameras stand.
    void RepositionRamps();

    void Start() override;
    void Update() override;

private:
    float currentTime = 0;  ///< What is left of the cooldown, s.
};

}  // namespace quib
