/// The clock of a gate run, and the places at which the game could report to an analytics service.
/// It uses none.
#pragma once

#include <string>

#include "platform/scene/singleton.h"

namespace quib {

class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    float objectiveTimer = 0;  ///< Scaled seconds; negative during a race's countdown.
    bool isObjectiveTimerActive = false;

    /// Starts afresh in the next frame.
    void StartObjectiveTimer();
    /// The time stays as it is.
    void EndObjectiveTimer();

    static void ReportPollClicked(const std::string& /*choice*/, int /*pollNumber*/) {}
    static void ReportNewsClicked(const std::string& /*url*/) {}
    static void ReportSponsorClicked(const std::string& /*sponsor*/) {}
    static void ReportCollectableCollected(int /*id*/) {}
    static void ReportSecretCollected(int /*id*/) {}
    static void ReportObjectiveFinished(bool /*didFinish*/) {}

    void Awake() override;

private:
    Routine ObjectiveTimerIE();

    RoutineHandle clock;
};

}  // namespace quib
