/*
 * The arrows move levelIndex round the list of worlds, and each move swaps the model and refreshes
 * the labels and buttons. Go fades the screen and starts the journey: in a room DelayLoadLevel
 * announces it and waits before it starts GoIE, otherwise GoIE runs at once. GoIE loads the world,
 * waits until it has replaced the old one, and only then places and releases the truck. The picker
 * and the journey share levelIndex, so both routines keep their own copy across waits.
 * isTravelling is set in Go and cleared near the end of GoIE.
 */
#include "world/travel/travel_level_selection.h"

#include "controls/cameras/camera_pan.h"
#include "controls/cameras/truck_cameras.h"
#include "garage/cart/purchase_manager.h"
#include "garage/flexy_ramps.h"
#include "garage/parking.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/money_manager.h"
#include "objectives/objective_manager.h"
#include "online/update_manager.h"
#include "persistence/save_manager.h"
#include "platform/realtime.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "shell/screen_fade.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/setup_level.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/levels/unload_assets_manager.h"
#include "world/props/ball.h"

namespace quib {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kAnnouncementSeconds = 6;
constexpr float kProgressDelay = 10;  ///< After which hidden figures come back by themselves, s.

std::vector<LevelManager::Level>& Levels() {
    return TruckAndLevelManager::Instance()->levels;
}

bool IsGuest() {
    return Realtime::InRoom() && !Realtime::IsMasterClient();
}

}  // namespace

void TravelLevelSelection::Start() {
    goButton->onClick.Subscribe(this, &TravelLevelSelection::Go);
    leftButton->onClick.Subscribe(this, &TravelLevelSelection::Left);
    rightButton->onClick.Subscribe(this, &TravelLevelSelection::Right);
    buyButton->onClick.Subscribe(this, &TravelLevelSelection::UnlockLevel);
    levelIndex = LevelManager::GetLevelIndex(SaveManager::LoadCurrentLevel());
}

void TravelLevelSelection::Update() {
    if (levelModel) levelModel->Rotate({0, rotateSpeed, 0});
}

const std::string& TravelLevelSelection::GetSelectedLevelName() const {
    return Levels().at(levelIndex).name;
}

void TravelLevelSelection::TurnOnCamera() {
    travelCamera->SetActive(true);
    LevelSelectionChanged(0);
}

void TravelLevelSelection::TurnOffCamera() {
    travelCamera->SetActive(false);
    UnloadLevelMenuModel();
}

void TravelLevelSelection::LevelSelectionChanged(int direction) {
    const int count = static_cast<int>(Levels().size());
    // Adding count keeps the left operand from going negative: with 5 worlds, left from 0 gives (0
    // - 1 + 5) % 5 = 4. A direction of 0 just shows the current pick again. The list must not be
    // empty, as its size is the divisor.
    levelIndex = (levelIndex + direction + count) % count;
    // The old model has to go first, since loading overwrites the only handle to it.
    UnloadLevelMenuModel();
    LoadLevelMenuModel();
    Refresh();
    LevelSelectCompletion::Instance()->Init(GetSelectedLevelName());
}

void TravelLevelSelection::Refresh() {
    const bool isElsewhere = GetSelectedLevelName() != LevelManager::Instance()->currentLevel;
    // In the world where the player already is, both the button and the message for guests stay
    // hidden.
    goButton->GetNode().SetActive(isElsewhere && !IsGuest());
    isNotMasterMessage->SetActive(isElsewhere && IsGuest());
    buyButton->GetNode().SetActive(false);
    levelNumber->text = fmt::format("WORLD {}", levelIndex + 1);
    levelTitle->text = Levels().at(levelIndex).title;
}

void TravelLevelSelection::LoadLevelMenuModel() {
    levelModel = Resources::Instantiate("TravelMenuModels/" + GetSelectedLevelName(),
                                        travelCamera->Parent());
}

void TravelLevelSelection::UnloadLevelMenuModel() {
    if (!levelModel) return;
    // The handle is emptied along with the model, so Update stops turning it and a second call
    // returns early.
    std::exchange(levelModel, {})->Destroy();
    UnloadAssetsManager::Unload();
}

void TravelLevelSelection::Go() {
    // The exchange comes last, so a refusal for an unpaid cart or a guest doesn't mark a journey
    // as begun. A second press on the way finds the flag set and does nothing.
    if (PurchaseManager::OpenCartIfUnpaid() || IsGuest() || std::exchange(isTravelling, true))
        return;
    ScreenFade::Instance()->FadeOut(false, kFadeSeconds, 0);
    StartRoutine(Realtime::InRoom() ? DelayLoadLevel() : GoIE());
}

Routine TravelLevelSelection::DelayLoadLevel() {
    MultiplayerMatchmaker& matchmaker = *MultiplayerMatchmaker::Instance();
    const int destination = levelIndex;
    matchmaker.LevelChangeRequest(destination);
    matchmaker.ShowWaitingDialog(kAnnouncementSeconds);
    co_await Seconds(kAnnouncementSeconds);
    matchmaker.LevelChange(destination);
    // The arrows may have moved the pick during the wait. It is put back before GoIE reads it, so
    // that the host goes where the room was sent.
    levelIndex = destination;
    StartRoutine(GoIE());
}

Routine TravelLevelSelection::GoIE() {
    // Kept so that the wait below can tell when the old world is gone.
    const Handle<SetupLevel> oldWorld = SetupLevel::Instance();
    // The arrows still work during the fade, and the room has been told where the journey goes.
    const int destination = levelIndex;
    LevelManager& levels = *LevelManager::Instance();
    // The truck is held still until it stands in the new world, or it would fall once the old
    // ground is unloaded.
    LevelManager::SetTruckKinematic(true);
    co_await Seconds(kFadeSeconds);

    ScreenFade::Instance()->HideFader();
    ScreenFade::Instance()->HideScreenBuffer();
    ObjectiveManager::startObjectiveGates.clear();
    levels.ShowLoadingScreen();
    levels.LoadLevel(destination);
    // Both the save and Refresh read currentLevel, so they follow LoadLevel.
    SaveManager::SaveCurrentLevel(levels.currentLevel);
    Refresh();
    if (const auto pan = UIPanCamera::Instance()) pan->CancelPanCamera(false);
    co_await NextFrame();
    TurnOffCamera();
    co_await NextFrame();

    // IsLoaded alone could still be answering for the old world, so its handle must have become
    // empty too. If there was no old world, that part holds from the start.
    co_await Until(
        [&] { return !oldWorld && SetupLevel::IsLoaded() && TruckMainMaster::SelectedTruck(); });
    TruckMainSlave& truck = *TruckMainMaster::SelectedTruck();
    // Where it stood in the old world may be inside a mountain of the new one.
    PutAboveStartingPoint(truck);
    FlexyRamps::Instance()->RepositionRamps();
    truck.truckCameras->SetCamera("Follow");
    // Only after the truck has been moved, or physics would act on it at its old position.
    LevelManager::SetTruckKinematic(false);
    if (const auto spawner = SpawnBall::Instance()) spawner->MoveNetworkBall();
    isTravelling = false;
    MainMenuButtons::Instance()->Drive();
}

void TravelLevelSelection::UnlockLevel() {
    LevelManager::Level& level = Levels().at(levelIndex);
    const int cost = UpdateManager::Instance()->GetLevelCost(levelIndex);
    // Having exactly the cost is enough. A world that is already open is never charged for again.
    if (level.isUnlocked || MoneyManager::CurrentMoney() < cost) return;
    MoneyManager::SpendMoney(cost);
    level.isUnlocked = true;
    // Follows the change to isUnlocked, so that the save includes it.
    SaveManager::SaveLevelUnlocks();
    Refresh();
}

void LevelSelectCompletion::Start() {
    After(kProgressDelay, [this] { Show(); });
}

void LevelSelectCompletion::Init() {
    Init(LevelManager::Instance()->currentLevel);
}

void LevelSelectCompletion::ShowFigures(bool areShown) const {
    for (const Handle<UILabel>& label :
         {secretsLabel, remainingTimedLabel, remainingChallengeLabel})
        label->GetNode().SetActive(areShown);
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine LevelSelectCompletion::InitIE(std::string levelName) {
    co_await Until(SetupLevel::IsLoaded);
    co_await NextFrame();
    Show();
    const ObjectiveState states(levelName);
    secretsLabel->text = fmt::format("{}/{}", states.secretsCompleted, states.secrets.size());
    remainingTimedLabel->text =
        fmt::format("{}/{}", states.timedRacesCompleted, states.timedRaces.size());
    remainingChallengeLabel->text =
        fmt::format("{}/{}", states.challengesCompleted, states.challenges.size());
}

void TravelCameraSwitch::OnEnable() {
    // Before a world has loaded, opening the panel shows no model.
    if (SetupLevel::IsLoaded()) TravelLevelSelection::Instance()->TurnOnCamera();
}

void TravelCameraSwitch::OnDisable() {
    // The panel may be switched off while the scene is torn down, when the travel screen may
    // already be gone.
    if (const auto travel = TravelLevelSelection::Instance()) travel->TurnOffCamera();
}

}  // namespace quib
