/// The cloud sync of the saved game. It holds the mirror records, which the save layer keeps up to
/// date for as long as the program runs.
///
/// A sync reads the cloud copy and compares change counters. A copy with a higher one replaces the
/// local game, and so does any copy on a device that is new to the account; otherwise the local
/// game is uploaded. One sync runs at a time. The first ends the start-up scene, however it goes.
#pragma once

#include <map>
#include <string>

#include "persistence/mirror_records.h"
#include "platform/scene/singleton.h"

namespace quib {

class SaveGameStateManager : public Singleton<SaveGameStateManager> {
public:
    static inline MainSaves mainSaves;
    static inline std::map<std::string, TruckConfigurationSaves> truckConfigurationSaves;

    /// Filled from the store when it is first asked for.
    static TruckConfigurationSaves& GetTruckConfigurationSave(const std::string& truckName) {
        return truckConfigurationSaves.try_emplace(truckName, truckName).first->second;
    }

    /// A sync in a moment, when the truck is loaded. Like the next two it does nothing while the
    /// player is signed out.
    static void SyncCloudData();
    /// A sync now: it uploads the main record and every truck that has changed.
    static void SaveToCloud();
    static void SaveTruckToCloud() { SaveToCloud(); }

    void SyncData(bool isFromStart);
    bool IsSyncing() const { return syncing.IsRunning(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using CloudData = std::map<std::string, std::string>;

    Routine SyncCloudDataIE();
    Routine SyncIE();
    Routine SyncOnceIE();
    /// False when the local game stays.
    bool TakeOverIfNewer(const CloudData& cloud);
    Routine SyncTruckData();
    Routine RestoreDamagedIE(const CloudData& cloud);
    Routine UploadIE();
    Routine ReloadTruckIE();
    void RetryLater();
    void EndStartUp();

    RoutineHandle syncing;
    RoutineHandle retry;
    RoutineHandle reloading;
    bool isAnotherDue = false;
    bool isFromGameStart = false;
};

}  // namespace quib
