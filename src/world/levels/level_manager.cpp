#include "world/levels/level_manager.h"

#include "persistence/save_manager.h"
#include "platform/text.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

std::vector<LevelManager::Level>& Levels() {
    return TruckAndLevelManager::Instance()->levels;
}

}  // namespace

int LevelManager::GetLevelIndex(const std::string& name) {
    const auto found = std::ranges::find(Levels(), name, &Level::name);
    return found == Levels().end() ? 0 : static_cast<int>(found - Levels().begin());
}

LevelManager::StartingPoint LevelManager::GetLevelStartingPoint() {
    return Levels().at(GetLevelIndex(SaveManager::LoadCurrentLevel())).startingPoint;
}

std::string LevelManager::GetLevelUnlocksSaveString() {
    std::vector<std::string> flags;
    for (const Level& level : Levels()) flags.push_back(BoolText(level.isUnlocked));
    return Join(flags, ",");
}

}  // namespace quib
