/// A gate of a challenge. The finish pays half of the course's value, and the gates on the way
/// share the rest.
#pragma once

#include "objectives/gates/gate_objective.h"

namespace quib {

class ChallengeGate final : public GateObjective {
public:
    ChallengeGate() : GateObjective(ObjectiveType::ChallengeGate) {}

    /// This gate's share while the course is new.
    int CalcGateValue() const;
    int GetMoney() const override { return CeilToInt(Multiplier() * CalcGateValue()); }

private:
    int CourseValue() const override;
};

}  // namespace quib
