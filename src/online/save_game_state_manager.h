/// The cloud sync of the saved game. It holds the mirror records, which the save layer keeps up to
/// date for as long as the program runs.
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
};

}  // namespace quib
