/// The save layer: one save and one load for each saved value.
///
/// A load never fails. An absent value gives its default, and so does a damaged one, with a single
/// warning. What the cloud copy carries is put into the mirror records as it passes, and the
/// LoadAll operations exist for that alone. save_keys.h lists the keys, their forms and defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/save_keys.h"
#include "truck/network/multiplayer_truck_attributes.h"
#include "truck/truck_options.h"

namespace quib {

struct ControlSettings;
struct MultiplayerRoomEntry;
struct Settings;
struct Statistics;
class TruckMainSlave;

class SaveManager {
public:
    /// While set, the graphics loads give their defaults whatever is saved.
    static inline bool needsResetOfSettings = false;

    // Settings.

    static void SaveSettings(const Settings& settings);
    static Settings LoadSettings();
    static void SaveControlSettings(const ControlSettings& settings);
    static ControlSettings LoadControlSettings();
    static void SaveActiveCameras(const std::string& text) { keys::kActiveCameras.Save(text); }
    static std::string LoadActiveCameras() { return keys::kActiveCameras.Load(); }
    static void SaveTutorialStates(const std::string& text) { keys::kTutorialStates.Save(text); }
    static std::string LoadTutorialStates() { return keys::kTutorialStates.Load(); }

    static void SaveVolumeTruck(float amount) { SaveVolume(keys::kVolumeTruck, amount); }
    static void SaveVolumeEnvironment(float amount) {
        SaveVolume(keys::kVolumeEnvironment, amount);
    }
    static void SaveVolumeMenu(float amount) { SaveVolume(keys::kVolumeMenu, amount); }
    static float LoadVolumeTruck() { return keys::kVolumeTruck.LoadNumber(0, 1); }
    static float LoadVolumeEnvironment() { return keys::kVolumeEnvironment.LoadNumber(0, 1); }
    static float LoadVolumeMenu() { return keys::kVolumeMenu.LoadNumber(0, 1); }

    /// Sets the flag on the first run that calls it, and clears it on every later one.
    static void NeedsResetOfSettings();
    static void SaveFPS(int fps) { keys::kFPS.Save(fps); }
    static void SaveTextureDetail(int index) { keys::kTextureDetail.Save(index); }
    static void SaveResolutionDetail(int index) { keys::kResolutionDetail.Save(index); }
    static void SaveShadowDetail(int index) { keys::kShadowDetail.Save(index); }
    static void SaveTerrainDetail(int index) { keys::kTerrainDetail.Save(index); }
    static void SaveFog(int index) { keys::kFog.Save(index); }
    static int LoadFPS() { return LoadGraphicsOption(keys::kFPS, 30, 60); }
    static int LoadTextureDetail() { return LoadGraphicsOption(keys::kTextureDetail, 0, 3); }
    static int LoadResolutionDetail() { return LoadGraphicsOption(keys::kResolutionDetail, 0, 3); }
    static int LoadShadowDetail() { return LoadGraphicsOption(keys::kShadowDetail, 0, 1); }
    static int LoadTerrainDetail() { return LoadGraphicsOption(keys::kTerrainDetail, 0, 3); }
    static int LoadFog() { return LoadGraphicsOption(keys::kFog, 0, 1); }

    // The account.

    static void SaveBackendEmail(const std::string& email) { keys::kBackendEmail.Save(email); }
    static void SaveBackendPassword(const std::string& text) { keys::kBackendPassword.Save(text); }
    static void SaveBackendId(const std::string& id) { keys::kBackendId.Save(id); }
    static void SaveBackendFacebook() { keys::kBackendFacebook.Save(""); }
    static std::optional<std::string> LoadBackendEmail() { return keys::kBackendEmail.Find(); }
    static std::optional<std::string> LoadBackendPassword() {
        return keys::kBackendPassword.Find();
    }
    static std::optional<std::string> LoadBackendId() { return keys::kBackendId.Find(); }
    static bool LoadBackendFacebook() { return keys::kBackendFacebook.Find().has_value(); }

    static void SaveMultiplayerPlayerId(const std::string& id) {
        keys::kMultiplayerPlayerId.Save(id);
    }
    static std::string LoadMultiplayerPlayerId() { return keys::kMultiplayerPlayerId.Load(); }
    static void SaveMultiplayerRoomEntries(const std::vector<MultiplayerRoomEntry>& entries);
    static std::vector<MultiplayerRoomEntry> LoadMultiplayerRoomEntries();

    /// The change counter, by which the cloud sync tells the newer of two copies. This starts it
    /// at 0 when there is none.
    static void SetTransactionIndices();
    static void SetTransactionIndex(const std::string& index);
    /// Nothing when there is none, or when it is damaged and so is the copy kept beside it.
    static std::optional<int> LoadTransactionIndex();
    static void IncrementTransactionIndex();
    /// Whether money has changed hands in this game, by its counter, so that the values that
    /// record such changes are damaged when they are missing.
    static bool HasChangedHands();

    // Things that happen once.

    static void SetFirstPlay(int number) { keys::kFirstPlay.Save(number); }
    static bool IsFirstPlay() { return LoadFlag(keys::kFirstPlay); }
    static void SetShouldGetMoneyBonus(int number) { keys::kMoneyBonus.Save(number); }
    static bool ShouldGetMoneyBonus() { return LoadFlag(keys::kMoneyBonus); }
    static void SaveShouldGetMultiplierMessage() { keys::kMultiplierMessage.Save(0); }
    static int LoadShouldGetMultiplierMessage() { return LoadFlag(keys::kMultiplierMessage); }
    static void SaveMultiplierBonus() { keys::kMultiplierBonus.Save(1); }
    /// True only the first time that it is asked.
    static bool LoadShouldGetAMultiplierBonus();

    static void SavePollVotingState(int pollNumber) { keys::kPollVotingState.Save(pollNumber); }
    /// Whether the player has voted in this poll or a later one.
    static bool GetPollVotingState(int pollNumber);
    static void LoadPollVotingState();

    static void SaveSocialIAP(const std::string& name, const std::string& value);
    /// Whether this sponsor's reward has been taken.
    static bool LoadSocialIAP(const std::string& name);
    static void LoadAllSocialIAP();

    // Worlds.

    static void SaveCurrentLevel(const std::string& name) { keys::kCurrentLevel.Save(name); }
    /// A world that the catalogue lacks gives the catalogue's first.
    static std::string LoadCurrentLevel();
    static void SaveLevelUnlocks();
    static std::string LoadLevelUnlocks() { return keys::kLevelUnlocks.Load(); }

    /// In the saved current world.
    static void SaveTruckLocation(const std::string& locationString);
    static std::string LoadTruckLocation();
    static void LoadAllTruckLocations();

    static void SaveObjectiveStates(const std::string& levelName, const std::string& stateString);
    static std::string LoadObjectiveStates(const std::string& levelName);
    static void LoadAllObjectiveStates();

    /// Races count from 1, and times are seconds. A race without a time gives -1.
    static void SaveTimedRaceBestTimes(const std::string& levelName, int objectiveNumber,
                                       float time);
    static float LoadTimedRaceBestTimes(const std::string& levelName, int objectiveNumber);
    static void LoadAllTimedRaceBestTimes();

    // Trucks, by name.

    static void SetCurrentTruck(const std::string& name) { keys::kCurrentTruck.Save(name); }
    /// A truck that the catalogue lacks gives the catalogue's first.
    static std::string GetCurrentTruck();
    static void UnlockTruck(const std::string& truckName);
    static bool IsTruckUnlocked(const std::string& truckName);
    static void LoadAllTruckUnlocks();

    static void SaveUpgradeUnlocks(const std::string& truckName, const std::string& unlocksString);
    static std::string LoadUpgradeUnlocks(const std::string& truckName);

    /// Saves the truck's figures and the overall ones.
    static void SaveStatistics(const std::string& truckName);
    static Statistics GetTruckStatistics(const std::string& truckName);
    /// These three replace the statistics manager's records by the saved ones.
    static void LoadTruckStatistics(const std::string& truckName);
    static void LoadOverallStatistics();
    static void LoadAllStatistics();
    /// Refreshes only the mirror, so that what was counted since the last save is not lost.
    static void MirrorAllStatistics();

    // The selected truck's configuration. A load applies it to the truck.

    /// Everything below but the winch.
    static void SaveTruckConfiguration();
    static void SaveColors();
    /// With nothing saved, the truck gets the colours that it came with.
    static void LoadColors();
    static void SaveWinch(bool isOn);
    static bool LoadWinch();
    static void SaveParts();
    /// With nothing saved, it saves the parts that the truck came with.
    static void LoadParts(const std::string& truckName);
    static void SaveWheels();
    static void LoadWheels();
    static void SavePowertrain();
    static void LoadPowertrain();
    static void SaveSuspensions();
    static void LoadSuspensions();
    /// The other end keeps what is saved for it.
    static void SaveSuspensionTuningOf(FrontOrRear end);
    static void SaveSuspensionTuning() { SaveSuspensionTuningOf(FrontOrRear::Both); }
    static void LoadSuspensionsTuning();
    /// How any truck was last saved, as another player would be told it, read against the lists
    /// of `truck`, a copy of its model: its parts, paint, wheels and suspension. What is not saved
    /// is as the copy has it. Nothing is recorded as loaded.
    static MultiplayerTruckAttributes FindLook(const TruckMainSlave& truck,
                                               const std::string& truckName);

private:
    static void SaveVolume(const GlobalKey& key, float amount);
    static int LoadGraphicsOption(const GlobalKey& key, int min, int max);
    /// Only 1 is true.
    static bool LoadFlag(const GlobalKey& key);
};

}  // namespace quib
