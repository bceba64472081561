/*
 * Restores the unlocked worlds, loads the saved world beside the main scene and then spawns the
 * saved truck. The truck stays kinematic until SetupLevel reports the world as loaded, after which
 * the menu, the garage screens and the ball get their turn. The catalogue itself lives in
 * TruckAndLevelManager, and unlock flags are matched to its worlds by position alone.
 */
#include "world/levels/level_manager.h"

#include "garage/parking.h"
#include "garage/screens/powertrain_selector_gui.h"
#include "garage/screens/truck_selection_gui.h"
#include "objectives/objective_manager.h"
#include "persistence/save_keys.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "shell/loading_world.h"
#include "shell/menu/main_menu_items.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/setup_level.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/props/ball.h"

namespace quib {
namespace {

std::vector<LevelManager::Level>& Levels() {
    return TruckAndLevelManager::Instance()->levels;
}

// Empty text gives no flags at all, so that a record never written doesn't count as one with an
// unreadable flag.
std::vector<std::string> FlagsOf(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

// True only if there is at least one flag and each of them parses; a kept copy must pass this
// before it is used.
bool IsWhole(const std::string& text) {
    const std::vector<std::string> flags = FlagsOf(text);
    return !flags.empty() && std::ranges::all_of(flags, [](const std::string& flag) {
        return ParseBool(flag).has_value();
    });
}

}  // namespace

void LevelManager::Start() {
    LoadLevelUnlocks();
    LoadLevel(SaveManager::LoadCurrentLevel());
    StartRoutine(LoadTruck());
}

void LevelManager::LoadLevelUnlocks() {
    const char* key = keys::kLevelUnlocks.name;
    const std::string text = SaveManager::LoadLevelUnlocks();
    const std::vector<std::string> saved = FlagsOf(text);
    bool isWhole = true;
    bool isDamaged = IsDamagedSave(key);
    // A flag that is absent and one that doesn't parse are told apart. With three worlds,
    // "True,False" is merely short: the third stays closed and the record is saved anew.
    // "True,x,False" is damaged. Either way a world without a readable flag is closed, except the
    // first.
    for (size_t i = 0; i < Levels().size(); ++i) {
        const std::optional<bool> flag = i < saved.size() ? ParseBool(saved[i]) : std::nullopt;
        Levels()[i].isUnlocked = flag.value_or(i == 0);
        isWhole &= flag.has_value();
        isDamaged |= i < saved.size() && !flag;
    }
    // Worlds that the catalogue has gained are added; a damaged record is not saved over, for
    // that would take the worlds that were bought for good.
    if (!isDamaged) {
        if (!isWhole) return SaveManager::SaveLevelUnlocks();
        // Only a record that is undamaged and has a flag for every world replaces the kept copy.
        return GameSaves::KeepCopy(key, text);
    }
    ReportDamagedSave(key, text);
    if (const std::optional<std::string> kept = GameSaves::FindKeptCopy(key);
        kept && IsWhole(*kept)) {
        // Merging keeps the worlds that can still be read in the damaged text, such as one opened
        // after the copy was made. The merge writes each flag afresh, and the call below then
        // reads the result.
        keys::kLevelUnlocks.Save(MergeLevelUnlocks(*kept, text));
        TellOfDamagedSave(key,
                          "The record of the worlds that you have opened was damaged. It has "
                          "come back from the copy kept beside it, and they are open again.");
        return LoadLevelUnlocks();
    }
    TellOfDamagedSave(key,
                      "The record of the worlds that you have opened is damaged. Sign in to bring "
                      "it back from the copy of your game on the server; until then only the "
                      "first world is open.");
}

void LevelManager::LoadLevel(int index) {
    // The lookup comes before the exchange, so an index out of range throws while currentLevel
    // still names the old world. On the first load the previous name is empty and nothing is
    // unloaded.
    const std::string previous = std::exchange(currentLevel, Levels().at(index).name);
    currentLevelIndex = index;
    if (!previous.empty()) Scenes::Unload(previous);
    Scenes::Load(currentLevel, LoadMode::Additive);
}

void LevelManager::ShowLoadingScreen() const {
    loadingWorld->SetActive(true);
    loadingWorld->GetComponent<LoadingWorld>()->Show();
}

void LevelManager::SetTruckKinematic(bool isKinematic) {
    if (const auto truck = TruckMainMaster::SelectedTruck())
        truck->GetComponent<Rigidbody>()->SetKinematic(isKinematic);
}

Routine LevelManager::LoadTruck() {
    const std::string name = SaveManager::GetCurrentTruck();
    co_await Until(Realtime::IsSettled);
    const Handle<TruckMainSlave> truck = SpawnPlayersTruck(name);
    // The truck may be gone after this frame, hence the check of its handle below.
    co_await NextFrame();
    if (truck) StartRoutine(HoldTruck(truck->GetNode()));
}

// The player may replace the truck before this has ended, so it is checked after each wait.
Routine LevelManager::HoldTruck(Handle<Node> truck) {
    if (!truck) co_return;
    SetTruckKinematic(true);
    truck->SetActive(true);
    // MeshColliderScheduler sets this flag after its last collider is in place; releasing the
    // truck sooner could drop it through ground that has no collider yet.
    co_await Until(SetupLevel::IsLoaded);
    if (const auto menu = MainMenuItems::Instance()) menu->StartClose();
    co_await NextFrame();
    ObjectiveManager::HideStartGates();
    co_await NextFrame();
    StartRoutine(TruckSelectionGUI::Instance()->SetupGUIIE());
    PowertrainSelectorGUI::Instance()->SetLabels();
    co_await Seconds(0.5f);
    if (truck) {
        SetTruckKinematic(false);
        truck->SetActive(true);
    }
    co_await Seconds(0.5f);
    if (const auto spawner = SpawnBall::Instance()) spawner->MoveNetworkBall();
}

const LevelManager::Level& LevelManager::Named(const std::string& name) {
    // An unknown name gives index 0, so this throws only when the catalogue is empty.
    return Levels().at(GetLevelIndex(name));
}

int LevelManager::GetLevelIndex(const std::string& name) {
    const auto found = std::ranges::find(Levels(), name, &Level::name);
    return found == Levels().end() ? 0 : static_cast<int>(found - Levels().begin());
}

LevelManager::StartingPoint LevelManager::GetLevelStartingPoint() {
    return Named(SaveManager::LoadCurrentLevel()).startingPoint;
}

std::string LevelManager::MergeLevelUnlocks(const std::string& one, const std::string& other) {
    std::vector<std::string> flags = FlagsOf(one);
    const std::vector<std::string> others = FlagsOf(other);
    // The shorter text is padded so that no world of the longer one is lost: "True,False" and
    // "False,x,True" give "True,False,True".
    flags.resize(std::max(flags.size(), others.size()));
    for (size_t i = 0; i < flags.size(); ++i) {
        const bool isOpen = (i < others.size() && ParseBool(others[i]).value_or(false)) ||
                            ParseBool(flags[i]).value_or(false);
        flags[i] = BoolText(isOpen);
    }
    return Join(flags, ",");
}

// Flags are written in catalogue order and read back by position, so moving a world within the
// catalogue would hand its flag to another.
std::string LevelManager::GetLevelUnlocksSaveString() {
    std::vector<std::string> flags;
    for (const Level& level : Levels()) flags.push_back(BoolText(level.isUnlocked));
    return Join(flags, ",");
}

}  // namespace quib
