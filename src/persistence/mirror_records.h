/// The two records that make up the cloud copy of the saved game. The save layer keeps them up to
/// date. In JSON each is an object with one member per field, under the field's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/game_saves.h"

namespace quib {

/// The values that belong to the whole game or to a world.
struct MainSaves : GameSaves {
    Dictionary truckLocation;
    GameSaveValue pollVotingState;
    GameSaveValue tutorialStates;
    Dictionary socialIAP;  ///< "False" for a reward that has not been taken.
    GameSaveValue currentLevel;
    GameSaveValue levelUnlocks;
    Dictionary objectiveStates;
    Dictionary timedRaceBestTimes;
    GameSaveValue isFirstPlay;
    Dictionary truckUnlocks;
    GameSaveValue currentTruck;
    Dictionary statistics;
    GameSaveValue shouldGetMoneyBonus;

    /// Refreshes SaveGameStateManager::mainSaves from the store. It needs the catalogue, and throws
    /// without it rather than leave a record that lacks every world and truck.
    static void SetConfigurationFromLocal();
    /// Writes this record to the store, and reloads the statistics from it.
    void SetPreferencesFromCloudData() const;
    /// Writes only those of its values whose local copies have been found damaged, and merges
    /// those that were saved over while damaged.
    void RestoreDamaged() const;

    std::string ToJson() const;
    /// Missing members stay empty. Nothing when the text is not such a record.
    static std::optional<MainSaves> FromJson(std::string_view text);
    bool operator==(const MainSaves&) const = default;
};

/// The configuration of one truck. An entry that was never saved has an empty text.
struct TruckConfigurationSaves : GameSaves {
    GameSaveValue colors;
    GameSaveValue winch;
    GameSaveValue parts;
    GameSaveValue wheels;
    GameSaveValue powertrain;
    GameSaveValue suspension;
    GameSaveValue suspensionTuning;
    GameSaveValue upgradeUnlocks;

    TruckConfigurationSaves() = default;
    explicit TruckConfigurationSaves(const std::string& truckName);

    void SetTruckConfigurationFromLocal(const std::string& truckName);
    void SetPreferencesFromCloudData() const;
    void RestoreDamaged() const;
    /// Whether a value of this truck has been found damaged, or saved over while it was, so that
    /// its record must not be uploaded over a sound one.
    static bool IsDamaged(const std::string& truckName);

    /// Equal records give equal texts, so a digest of it tells whether an upload is due.
    std::string ToJson() const;
    static std::optional<TruckConfigurationSaves> FromJson(std::string_view text);
    bool operator==(const TruckConfigurationSaves&) const = default;
};

}  // namespace quib
