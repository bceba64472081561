/// The table of lifetime figures. Its children are the rows: "Headers", "Overall" and one named
/// after each truck, with the labels "Miles", "MoneySpent" and "TimePlayed" under them.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class StatisticsPanel : public Component {
public:
    void OnEnable() override;

private:
    void Init();
};

}  // namespace quib
