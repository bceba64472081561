/// A gate of a timed race. Its start gate speaks for the race: it pays the whole value for a time
/// under par, and half of it for any other.
#pragma once

#include <string>

#include "objectives/gates/gate_objective.h"

namespace quib {

class TimedGate final : public GateObjective {
public:
    static constexpr float kNoTime = -1;

    int laps = 1;
    float lastTime = 0;  ///< Of the run that was finished last, s.

    TimedGate() : GateObjective(ObjectiveType::TimedGate) {}

    /// "12:05.500" or "12:05", with the hours in front from one hour on.
    static std::string TimeValueToString(float time, bool showDecimal);

    float ParTime() const;
    float BestTime() const;
    int GetMoney() const override;
    void SetBestTimeLabel(float time);
    /// On the sign and on the HUD.
    void SetParTimeLabel(float time);

    void Awake() override;

private:
    int CourseValue() const override;
};

}  // namespace quib
