/// The current world, and what the catalogue says about each world. When the main scene starts it
/// loads the saved world and truck, and holds the truck until the world can carry it.
#pragma once

#include <string>

#include "platform/maths.h"
#include "platform/scene/singleton.h"
#include "shell/settings.h"

namespace quib {

class StartFlags;

class LevelManager : public Singleton<LevelManager> {
public:
    /// How much of the world around the truck is shown in detail; see CellBaker.
    enum class TypeOfLevelDisplay {
        HighLowWithNoFill,
        HighLowWithLowFill,
        HighHighWithLowFill,
        High
    };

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
        std::string title;  ///< What the player knows it as.
    };

    Handle<Node> loadingWorld;  ///< The loading screen.
    Handle<StartFlags> flags;
    TypeOfLevelDisplay typeOfLevelDisplay = TypeOfLevelDisplay::HighLowWithNoFill;
    Settings settings;

    std::string currentLevel;  ///< Changes at once, before the world's scene has arrived.
    int currentLevelIndex = 0;

    /// A name that the catalogue lacks loads its first world.
    void LoadLevel(const std::string& name) { LoadLevel(GetLevelIndex(name)); }
    void LoadLevel(int index);
    Routine LoadTruck();
    void LoadLevelUnlocks();
    void ShowLoadingScreen() const;
    /// Holds or releases the selected truck, if there is one.
    static void SetTruckKinematic(bool isKinematic);

    /// That of the first world for a name that the catalogue lacks.
    static int GetTimedRacesCount(const std::string& name) { return Named(name).timedRacesCount; }
    static int GetChallengesCount(const std::string& name) { return Named(name).challengesCount; }
    static int GetSecretsCount(const std::string& name) { return Named(name).secretsCount; }
    /// 0 for a name that the catalogue lacks.
    static int GetLevelIndex(const std::string& name);
    /// That of the saved current world.
    static StartingPoint GetLevelStartingPoint();
    /// "True" or "False" for each world, joined by commas.
    static std::string GetLevelUnlocksSaveString();
    /// Each world that either of two such texts has open; a flag that does not read is closed.
    static std::string MergeLevelUnlocks(const std::string& one, const std::string& other);

    void Start() override;

private:
    static const Level& Named(const std::string& name);
    Routine HoldTruck(Handle<Node> truck);
};

}  // namespace quib
