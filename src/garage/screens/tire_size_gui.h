/// The tyre and rim screen. It holds no values: it asks the configurator for a step, and shows what
/// the truck then wears. Sizes stop at their ends and types wrap around.
#pragma once

#include "garage/screens/option_arrows.h"
#include "platform/scene/singleton.h"

namespace quib {

class TireSizeGUI : public Singleton<TireSizeGUI> {
public:
    OptionArrows tireType;
    OptionArrows tireWidth;
    OptionArrows tireHeight;
    OptionArrows wheelSize;
    OptionArrows wheelType;

    /// Shows the selected truck's five options. One step may have moved two of them, since a rim
    /// must fit its tyre.
    void SetLabels();

    void Awake() override;
    void OnEnable() override { SetLabels(); }
};

}  // namespace quib
