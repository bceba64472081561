/*
 * Runs the objective clock as a routine that adds each frame's time until the flag is cleared or
 * the routine is stopped.
 */
#include "online/analytics_manager.h"

#include "objectives/objective_manager.h"
#include "platform/clock.h"
#include "platform/scene.h"

namespace quib {

void AnalyticsManager::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

void AnalyticsManager::StartObjectiveTimer() {
    // A routine still running would add the frame time a second time.
    EndObjectiveTimer();
    clock = StartRoutine(ObjectiveTimerIE());
}

void AnalyticsManager::EndObjectiveTimer() {
    clock.Stop();
    isObjectiveTimerActive = false;
}

Routine AnalyticsManager::ObjectiveTimerIE() {
    constexpr float kCountdownSeconds = 4;
    co_await NextFrame();
    // Outside a challenge the clock takes four scaled seconds to climb from -4 to 0.
    objectiveTimer = ObjectiveManager::isChallengeObjectiveActive ? 0 : -kCountdownSeconds;
    for (isObjectiveTimerActive = true; isObjectiveTimerActive; co_await NextFrame())
        objectiveTimer += Time::Delta();
}

}  // namespace quib
