/// The catalogue of saved values: each key with its stored form, its default and its mirror entry.
/// Saving or loading through a key keeps that entry up to date.
///
/// Money and sign-in keep a few keys of their own beside these.
#pragma once

#include <optional>
#include <string>

#include "persistence/mirror_records.h"

namespace quib {

/// A value of which the game has one.
struct GlobalKey {
    const char* name;
    GameSaves::SaveType type;
    const char* fallback = "";  ///< What an absent or damaged value loads as.
    GameSaveValue MainSaves::* mirror = nullptr;

    void Save(const std::string& text) const;
    void Save(int number) const { Save(std::to_string(number)); }
    /// Nothing in place of the default; the mirror is left alone.
    std::optional<std::string> Find() const;
    std::string Load() const;
    /// A number outside min..max counts as damaged.
    float LoadNumber(float min, float max) const;
    void Mirror(const std::string& text) const;
};

/// Values of which each world, truck, race or sponsor has one, under its name plus a suffix.
struct KeyFamily {
    const char* suffix;
    GameSaves::SaveType type;
    GameSaves::Dictionary MainSaves::* mirror;

    std::string NameFor(const std::string& owner) const { return owner + suffix; }
    void Save(const std::string& owner, const std::string& text) const;
    /// Leaves the mirror alone.
    std::optional<std::string> Find(const std::string& owner) const;
    /// Mirrors the text, and returns it.
    std::string Mirror(const std::string& owner, std::string text) const;
};

/// One side of a truck's configuration, under the truck's name plus a suffix.
struct TruckKey {
    const char* suffix;
    GameSaves::SaveType type;
    GameSaveValue TruckConfigurationSaves::* mirror;
    /// What the player paid for, in his words, when a copy of it is kept beside it.
    const char* kept = nullptr;

    std::string NameFor(const std::string& truckName) const { return truckName + suffix; }
    void Save(const std::string& truckName, const std::string& text) const;
    /// Empty when nothing usable is saved. Find leaves the mirror alone.
    std::string Find(const std::string& truckName) const;
    std::string Load(const std::string& truckName) const;
};

namespace keys {

using enum GameSaves::SaveType;
using Main = MainSaves;
using Truck = TruckConfigurationSaves;

// The player's progress, which the cloud copy carries.
inline constexpr GlobalKey kCurrentLevel{"CurrentLevel", Enciphered, "Level1", &Main::currentLevel};
inline constexpr GlobalKey kLevelUnlocks{"LevelUnlocks", Enciphered, "", &Main::levelUnlocks};
inline constexpr GlobalKey kCurrentTruck{"CurrentTruck", String, "ZEre", &Main::currentTruck};
inline constexpr GlobalKey kFirstPlay{"FirstPlay", Int, "1", &Main::isFirstPlay};
inline constexpr GlobalKey kMoneyBonus{"MoneyBonus1", Int, "1", &Main::shouldGetMoneyBonus};
inline constexpr GlobalKey kPollVotingState{"PollVotingState", Int, "", &Main::pollVotingState};
inline constexpr GlobalKey kTutorialStates{
    "TutorialStates", Enciphered, "true,true,true,true,true,true,true", &Main::tutorialStates};

inline constexpr KeyFamily kTruckUnlock{"", Int, &Main::truckUnlocks};
inline constexpr KeyFamily kSocialIAP{"", Enciphered, &Main::socialIAP};
inline constexpr KeyFamily kStatistics{"Statistics", String, &Main::statistics};
inline constexpr KeyFamily kLastLocation{"LastLocation", String, &Main::truckLocation};
inline constexpr KeyFamily kObjectiveStates{"ObjectiveStates", Enciphered, &Main::objectiveStates};
inline constexpr KeyFamily kBestTime{"-BestTime", Enciphered, &Main::timedRaceBestTimes};

inline constexpr TruckKey kColors{"CurrentColorOptions", Enciphered, &Truck::colors, "paint"};
inline constexpr TruckKey kWinch{"Winch", Int, &Truck::winch};
inline constexpr TruckKey kParts{"CurrentParts", Enciphered, &Truck::parts, "fitted parts"};
inline constexpr TruckKey kWheels{"CurrentWheelOption", Enciphered, &Truck::wheels,
                                  "wheels and tyres"};
inline constexpr TruckKey kPowertrain{"CurrentPowertrainOption", Enciphered, &Truck::powertrain,
                                      "powertrain"};
inline constexpr TruckKey kSuspension{"CurrentSuspensionOption", Enciphered, &Truck::suspension,
                                      "suspension"};
inline constexpr TruckKey kTuning{"CurrentSuspensionTuning", String, &Truck::suspensionTuning};
inline constexpr TruckKey kUpgradeUnlocks{"UpgradeUnlocks", Enciphered, &Truck::upgradeUnlocks};

// What stays on this device.
inline constexpr GlobalKey kTransactionIndex{"transactionIndex", String};
inline constexpr GlobalKey kControlSettings{"ControlSettings", String};
inline constexpr GlobalKey kSettings{"Settings", String};
inline constexpr GlobalKey kActiveCameras{"ActiveCameras", Enciphered};
inline constexpr GlobalKey kVolumeTruck{"VolumeTruck", Float, "1"};
inline constexpr GlobalKey kVolumeEnvironment{"VolumeEnvironment", Float, "1"};
inline constexpr GlobalKey kVolumeMenu{"VolumeMenu", Float, "1"};
inline constexpr GlobalKey kSettingsReset{"NeedsResetOfSettings", Int, "0"};
inline constexpr GlobalKey kFPS{"SettingsFPS", Int, "30"};
inline constexpr GlobalKey kTextureDetail{"SettingsTextureDetail", Int, "2"};
inline constexpr GlobalKey kResolutionDetail{"SettingsResolutionDetail", Int, "1"};
inline constexpr GlobalKey kShadowDetail{"SettingsShadowDetail", Int, "1"};
inline constexpr GlobalKey kTerrainDetail{"SettingsTerrainDetail", Int, "1"};
inline constexpr GlobalKey kFog{"SettingsFog", Int, "0"};
inline constexpr GlobalKey kMultiplierMessage{"ShouldGetMultiplierMessage", Int, "1"};
inline constexpr GlobalKey kMultiplierBonus{"MultiplierBonus1", Int};
inline constexpr GlobalKey kBackendEmail{"BackendEmail", Enciphered};
inline constexpr GlobalKey kBackendPassword{"BackendPassword", Enciphered};
inline constexpr GlobalKey kBackendId{"BackendId", Enciphered};
inline constexpr GlobalKey kBackendFacebook{"BackendFacebook", String};
inline constexpr GlobalKey kRoomEntries{"MultiplayerRoomEntries", String};
inline constexpr GlobalKey kMultiplayerPlayerId{"MultiplayerPlayerId", String};

}  // namespace keys
}  // namespace quib
