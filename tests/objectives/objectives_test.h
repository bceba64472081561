/// The real game in its first world, with short cuts to the objectives.
#pragma once

#include "bots/game_session.h"
#include "objectives/gates/timed_gate.h"
#include "objectives/money_manager.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "online/analytics_manager.h"
#include "online/update_manager.h"
#include "platform/physics.h"
#include "support/runtime_test.h"
#include "truck/truck_main_slave.h"

namespace quib {

class ObjectivesTest : public RuntimeTest {
protected:
    static OnScreenMessageManager& Hud() { return *OnScreenMessageManager::Instance(); }
    static float& Clock() { return AnalyticsManager::Instance()->objectiveTimer; }
    static LevelObjectiveValues& Rewards() {
        return UpdateManager::Instance()->rlPatch.levelValues[0];
    }

    /// The money earned since the last call.
    int TakeEarnings() {
        return MoneyManager::CurrentMoney() - std::exchange(money, MoneyManager::CurrentMoney());
    }

    GameSession game{*application, "Level1"};
    int money = MoneyManager::CurrentMoney();
};

}  // namespace quib
