/*
 * Runs the start gates of each world in one application and one session, so the courses follow one
 * another in the order of the world list. Each run yields one reported time, and feeds three
 * totals printed at the end.
 */
#include "bench/bench.h"
#include "bots/game_session.h"
#include "content/description.h"
#include "objectives/gates/timed_gate.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "online/analytics_manager.h"
#include "platform/clock.h"

namespace quib {
namespace {

/// The autopilot drives every course in the stock truck. Its times are what the par times go by.
void MeasureCourses() {
    Application application({Display::None, 1280, 720, Time::fixedStep, 1});
    const std::vector<std::string> worlds = Description::NamesIn("worlds");
    GameSession game(application, worlds.front());
    int total = 0, unfinished = 0, overPar = 0;
    for (int index = 0; index < std::ssize(worlds); ++index) {
        // The session already opened in the first world, so index 0 needs no travel.
        if (index > 0) game.Travel(index);
        for (const Handle<GateObjective>& start : ObjectiveManager::startObjectiveGates) {
            game.StartRun(*start);
            const bool isFinished = game.FinishRun();
            const float seconds = isFinished ? AnalyticsManager::Instance()->objectiveTimer : -1;
            Report(fmt::format("courses.{}.{}{}_s", worlds[index],
                               start->IsTimed() ? "race" : "challenge", start->groupID),
                   seconds);
            OnScreenMessageManager::Instance()->StopRace();
            ++total;
            unfinished += !isFinished;
            // The timed test comes first, as only such a gate is read as a `TimedGate`. An
            // unfinished run carries -1, below a positive par, so it is not counted here too.
            overPar += start->IsTimed() && seconds >= start.As<TimedGate>()->ParTime();
        }
    }
    Report("courses.total", total);
    Report("courses.unfinished", unfinished);
    Report("courses.over_par", overPar);
}

const BenchGroup kGroup("courses", MeasureCourses);

}  // namespace
}  // namespace quib
