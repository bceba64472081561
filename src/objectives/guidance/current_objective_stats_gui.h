/// The HUD of a gate run: the gates passed, and for a race the clock and the par time. Its node is
/// off between runs.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

class CurrentObjectiveStatsGUI final : public Singleton<CurrentObjectiveStatsGUI> {
public:
    Handle<UILabel> time;
    Handle<UILabel> parTime;  ///< The race's start gate writes it.
    Handle<UILabel> gates;
    Handle<Node> challenge;  ///< What shows for this kind of run only.
    Handle<Node> timed;

    void TurnOnGates(bool turnOnTime);
    void TurnOffGates();

    void Update() override;
};

}  // namespace quib
