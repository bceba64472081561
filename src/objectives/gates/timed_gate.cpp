/*
 * Formats race times, works out a timed gate's payout and writes the par and best times onto its
 * sign. Par time and value are looked up by level index and groupID through UpdateManager, the
 * best time by level through SaveManager, so those managers must exist before a start gate's Awake
 * runs.
 */
#include "objectives/gates/timed_gate.h"

#include <fmt/core.h>

#include "objectives/guidance/current_objective_stats_gui.h"
#include "online/update_manager.h"
#include "persistence/save_manager.h"
#include "platform/ui/widgets/label.h"
#include "platform/world_label.h"
#include "world/levels/level_manager.h"

namespace quib {

std::string TimedGate::TimeValueToString(float time, bool showDecimal) {
    // Rounded once, before the split, so that a carry reaches every field: 59.9996 s becomes 60000
    // ms and reads "1:00.000", not "0:59" with a stray thousand.
    const int64_t milliseconds = std::llround(time * 1000.0);
    const int64_t seconds = milliseconds / 1000, minutes = seconds / 60, hours = minutes / 60;
    const std::string whole =
        hours > 0 ? fmt::format("{}:{:02}:{:02}", hours % 24, minutes % 60, seconds % 60)
                  : fmt::format("{}:{:02}", minutes, seconds % 60);
    return showDecimal ? fmt::format("{}.{:03}", whole, milliseconds % 1000) : whole;
}

void TimedGate::Awake() {
    GateObjective::Awake();
    if (!isStart) return;
    SetParTimeLabel(ParTime());
    SetBestTimeLabel(BestTime());
}

int TimedGate::CourseValue() const {
    return UpdateManager::Instance()->GetTimedMoneyValue(
        LevelManager::Instance()->currentLevelIndex, groupID);
}

float TimedGate::ParTime() const {
    return UpdateManager::Instance()->GetTimedParTimes(LevelManager::Instance()->currentLevelIndex,
                                                       groupID);
}

float TimedGate::BestTime() const {
    return SaveManager::LoadTimedRaceBestTimes(LevelManager::Instance()->currentLevel, groupID);
}

int TimedGate::GetMoney() const {
    // A time equal to par earns half. Rounding up comes last: value 101 at multiplier 1 gives
    // 50.5, so 51 is paid.
    return CeilToInt(Multiplier() * CourseValue() * (lastTime < ParTime() ? 1 : 0.5f));
}

void TimedGate::SetBestTimeLabel(float time) {
    FindLabel("BestTime")->text = time == kNoTime ? "-:--.--" : TimeValueToString(time, true);
}

void TimedGate::SetParTimeLabel(float time) {
    const std::string text = TimeValueToString(time, false);
    FindLabel("ParTime")->text = text;
    if (const auto hud = CurrentObjectiveStatsGUI::Instance()) hud->parTime->text = text;
}

}  // namespace quib
