/// The list of achievements. It shows while its node is active.
#pragma once

#include <vector>

#include "online/achievements/achievement_manager.h"
#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class UISprite;

class AchievementsGUI final : public Singleton<AchievementsGUI> {
public:
    struct Row {
        const AchievementManager::Ladder* ladder;
        int tier;
        Handle<UISprite> icon;
    };

    std::vector<Row> rows;
    Color lockedColor;
    Color unlockedColor;

    void OnEnable() override;
};

}  // namespace quib
