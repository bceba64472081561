/// The powertrain screen: three ladders of levels, climbed one tap at a time.
#pragma once

#include "garage/screens/option_arrows.h"
#include "platform/scene/singleton.h"

namespace quib {

class PowertrainSelectorGUI : public Singleton<PowertrainSelectorGUI> {
public:
    struct Ladder {
        OptionArrows arrows;
        Handle<Node> bar;  ///< Its children are the ticks, one for each level.
    };

    Ladder power;
    Ladder traction;
    Ladder brakes;

    /// Shows the selected truck's levels.
    void SetLabels();

    void Awake() override;
};

/// Takes the mud and dust off the selected truck.
class CarWashUI : public Component {
public:
    Handle<UIButton> button;

    static void WashCar();

    void Awake() override;
};

}  // namespace quib
