/// The current world, and what the catalogue says about each world.
#pragma once

#include <string>

#include "platform/maths.h"
#include "platform/scene/singleton.h"
#include "shell/settings.h"

namespace quib {

class LevelManager : public Singleton<LevelManager> {
public:
    struct StartingPoint {
        Vector3 pos;
        Vector3 rot;  ///< Euler angles.
    };

    struct Level {
        std::string name;  ///< Of its scene, its preview, its map and its saved values.
        StartingPoint startingPoint;
        bool isUnlocked = false;
        int cost = 0;
        int challengesCount = 0;
        int timedRacesCount = 0;
        int secretsCount = 0;
    };

    Settings settings;

    /// 0 for a name that the catalogue lacks.
    static int GetLevelIndex(const std::string& name);
    /// That of the saved current world.
    static StartingPoint GetLevelStartingPoint();
    /// "True" or "False" for each world, joined by commas.
    static std::string GetLevelUnlocksSaveString();
};

}  // namespace quib
