/*
 * Moves the scene between garage and drive with two routines that wait on frames, timers and the
 * truck. MainMenu and Drive do what can be done at once, then MainMenuIE and DriveIE carry on step
 * by step. Both sides share `isInMainMenu`, which can change while a routine is waiting, so
 * DriveIE and DelayOff look at it again after a wait to learn whether the other mode has taken
 * over. MainMenuIE saves the truck's place before parking it, and DriveIE loads it again.
 */
#include "shell/main_menu_buttons.h"

#include "controls/analog/analog_throttle.h"
#include "controls/buttons/drivetrain_buttons.h"
#include "controls/cameras/camera_bobble.h"
#include "controls/cameras/camera_pan.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/hud/minimap.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "garage/cart/purchase_manager.h"
#include "garage/flexy_ramps.h"
#include "garage/parking.h"
#include "garage/screens/truck_selection_gui.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/on_screen_message_manager.h"
#include "online/messaging_auth.h"
#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "persistence/save_truck_location.h"
#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/gui_switches.h"
#include "shell/links/sponsors_scroll_view_gui.h"
#include "shell/menu/main_menu_items.h"
#include "shell/screen_fade.h"
#include "shell/tutorial_gui.h"
#include "truck/parts/combine_meshes.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/cells/cell_baker.h"
#include "world/graphics_settings_gui.h"
#include "world/levels/setup_level.h"
#include "world/levels/unload_assets_manager.h"

namespace quib {
namespace {

// Seconds.
constexpr float kFadeDuration = 0.5f;
constexpr float kCoveredDuration = 1;
// 0.5 + 1 = 1.5 s: the button for the way back returns only when the fade-out and the covered time
// have passed, which keeps two switches from overlapping within that time.
constexpr float kButtonDelay = kFadeDuration + kCoveredDuration;
constexpr float kShortPause = 0.1f;
constexpr float kSettleDuration = 1;

constexpr Vector3 kFirstCameraOffset{5, 5,
                                     5};  ///< From where the first drive's camera swoops in, m.

/// Asked for anew after every wait, since the truck may have been replaced meanwhile.
TruckMainSlave& Truck() {
    return *TruckMainMaster::SelectedTruck();
}

Rigidbody& Body() {
    return *Truck().GetComponent<Rigidbody>();
}

// To be awaited before Truck() or Body() is used after a wait, since both dereference the selected
// truck without a test.
Wait UntilTruckExists() {
    return Until([] { return static_cast<bool>(TruckMainMaster::SelectedTruck()); });
}

void StopTruck() {
    if (Body().IsKinematic()) return;
    Body().SetVelocity(kZero);
    Body().SetAngularVelocity(kZero);
}

// Does nothing without a truck, because MainMenu calls it before waiting for one.
void HoldClutch(bool isHeld) {
    if (const auto truck = TruckMainMaster::SelectedTruck())
        truck->GetComponent<CarController>()->isClutchHeldByGame = isHeld;
}

// Clears both the on-screen control and the value the car has already taken from it, so that
// neither keeps the truck under throttle.
void CloseThrottle() {
    ControlButtons::Of(ControlButtons::ControlType::AnalogGas)
        ->GetComponent<AnalogThrottle>()
        ->ZeroThrottle();
    if (const auto truck = TruckMainMaster::SelectedTruck())
        truck->GetComponent<CarController>()->throttleInput = 0;
}

void SetAllActive(const std::vector<Handle<Node>>& objects, bool active) {
    for (const Handle<Node>& object : objects) object->SetActive(active);
}

/// The garage's props stand at the starting point only while the player is there.
void ShowHome(bool show) {
    SetupLevel& world = *SetupLevel::Instance();
    show ? world.TurnOnHomeObjects() : world.TurnOffHomeObjects();
    // The opposite of the home objects: it stands there only while they are off. A level may have
    // none.
    if (world.rv) world.rv->SetActive(!show);
}

void ShowSponsors(bool show) {
    if (auto sponsors = SponsorsScrollViewGUI::Instance()) sponsors->panel->SetEnabled(show);
}

}  // namespace

void MainMenuButtons::Awake() {
    // Read before anything starts, since whoever saves a hint's flag saves these along with it.
    const TutorialStates states = TutorialStates::Load();
    startTutorialIsNeeded = states.isNeeded[TutorialStates::Start];
    homeTutorialIsNeeded = states.isNeeded[TutorialStates::Home];
    truckTutorialIsNeeded = states.isNeeded[TutorialStates::Truck];
}

void MainMenuButtons::Start() {
    driveAndMenuButton = Scenes::Find<DriveAndMenuButton>();
    drive->onClick.Subscribe(this, &MainMenuButtons::Drive);
    StartRoutine(DelayOff(gameplayUI));
    MainMenu();
    TurnOnTruckTutorial();
}

// Makes the changes that can do without a truck and leaves the rest to MainMenuIE. It may
// interrupt a DriveIE that is still waiting, which then notices the changed mode.
void MainMenuButtons::MainMenu() {
    // The button comes back late, and so also into a run that was started at once.
    if (const auto race = OnScreenMessageManager::Instance()) race->StopRace();
    MultiplayerMatchmaker::Instance()->HidePlayerEverywhere();
    MessagingAuth::OnRequestRefreshTitleData();
    HoldClutch(true);
    FlexyRamps::Instance()->CheckIfRampsButtonOn();
    Drivetrain::transmission = Drivetrain::Transmissions::AWD;
    // Brings the buttons into line with the transmission set just above.
    DriveWheelsButton::Instance()->SetButtons(true);
    // Activates only the node. After a drive the panel on it is still disabled, and MainMenuIE
    // enables it once the fade-out is over.
    panel->GetNode().SetActive(true);
    mainMenu->GetNode().SetActive(false);
    driveAndMenuButton->DelayOn(drive->GetNode(), kButtonDelay);
    // The routine's first step saves the truck's place, which works only in the drive mode.
    StartRoutine(MainMenuIE());
    isInMainMenu = true;
    UIFocus::isEnabled = true;
}

Routine MainMenuButtons::MainMenuIE() {
    co_await UntilTruckExists();
    // Has to come before the truck is parked, or the starting point would be saved in place of
    // where the player left off.
    Truck().GetComponent<SaveTruckLocation>()->SaveLocation();
    Minimap::Instance()->Hide();
    // At launch nothing is shown yet to fade from, and nobody else's truck has arrived.
    if (!std::exchange(isFromLaunch, false)) {
        ScreenFade::Instance()->FadeOut(true, kFadeDuration, kCoveredDuration);
        co_await Seconds(kFadeDuration);
        MultiplayerMatchmaker::Instance()->TurnOffTrucks();
        co_await NextFrame();
    }

    co_await UntilTruckExists();
    // Takes away the speed left from the drive, so that the truck does not carry it into the
    // garage.
    StopTruck();
    co_await NextFrame();
    co_await UntilTruckExists();
    panel->SetEnabled(true);
    ParkAboveStartingPoint(Truck());
    // ShowGarage uses both the level and the truck without testing them, so both must exist at the
    // same moment.
    co_await Until([] { return SetupLevel::Instance() && TruckMainMaster::SelectedTruck(); });
    ShowGarage();
    co_await Until(SetupLevel::IsLoaded);
    co_await Seconds(kShortPause);

    SetAllActive(firstPlayButtonsToTurnOff, !SaveManager::IsFirstPlay());
    UnloadAssetsManager::Unload();
    co_await NextFrame();
    co_await UntilTruckExists();
    // Physics takes hold of the truck only after the level has loaded. The truck was parked above
    // the starting point and gets a second to settle.
    Body().SetKinematic(false);
    co_await Seconds(kSettleDuration);

    ShowSponsors(true);
    CloseThrottle();
}

// Expects a level and a truck, and does not wait for them itself. It undoes what the drive set up:
// the parts combined by DriveIE become individual again and the truck's own cameras go off.
void MainMenuButtons::ShowGarage() {
    ShowHome(true);
    Truck().Combiner().EnableIndividualParts();
    MenuCameras::Instance()->TurnOn();
    Truck().truckCameras->offboardCameras->SetActive(false);
    Truck().truckCameras->cameraMain->SetActive(false);
    // The cab's shadows reach a metre, and would leave the truck on show without one.
    const auto cab = Truck().GetNode().GetComponentInChildren<CameraBobble>(Search::All);
    if (cab && cab->IsOn()) cab->TurnOff();
    StartRoutine(DelayOff(gameplayUI));
    StartRoutine(TurnOnDefault());
}

// Refuses before any routine starts if there is no truck to drive. The cart is checked later, as
// the first step of DriveIE.
void MainMenuButtons::Drive() {
    if (SaveManager::IsFirstPlay() || !TruckSelectionGUI::Instance()->isSelectedTruckUnlocked) {
        MainMenuItems::Instance()->OpenAndLookAt("Trucks");
        return;
    }
    StartRoutine(DriveIE());
}

Routine MainMenuButtons::DriveIE() {
    // Leaves before anything has changed, so with an unpaid cart the garage stays as it was,
    // clutch and fade included.
    if (PurchaseManager::OpenCartIfUnpaid()) co_return;
    // Multiplayer is turned off only for a player outside a room, and not while the connection is
    // still unsettled.
    if (Realtime::IsSettled() && !Realtime::InRoom())
        MultiplayerMain::Instance()->TurnOffMultiplayer(false);
    HoldClutch(false);
    ScreenFade::Instance()->FadeOut(true, kFadeDuration, kCoveredDuration);
    co_await NextFrame();

    gameplayUI->SetActive(true);
    co_await NextFrame();
    Minimap::Instance()->Init();
    co_await Seconds(kShortPause);

    co_await UntilTruckExists();
    LeaveMenu();
    StopTruck();
    // From here on, finding the flag true after a wait means that MainMenu has run in between.
    isInMainMenu = false;
    UIFocus::isEnabled = false;
    Truck().GetComponent<SaveTruckLocation>()->LoadLocation();
    co_await NextFrame();
    // A return to the garage meanwhile, as on a lost connection, places the truck itself.
    if (isInMainMenu) co_return;
    co_await UntilTruckExists();

    // Holds the truck still while cameras are switched and parts combined. ReleaseTruck lets it
    // go. The constraints are lifted too, so that it can then move and turn freely.
    Body().SetKinematic(true);
    Body().SetConstraints(Freeze::None);
    panel->SetEnabled(false);
    ShowTruckCameras();
    ShowHome(false);
    SaveManager::SaveWheels();
    SaveManager::SaveSuspensions();
    SaveManager::SavePowertrain();
    SaveManager::SaveColors();
    SaveManager::SaveParts();
    Truck().Combiner().Combine();
    co_await NextFrame();
    // Another frame has passed, so the mode is checked again. Going on would release the truck
    // that the garage is holding and show it to the other players.
    if (isInMainMenu) co_return;
    co_await UntilTruckExists();

    ReleaseTruck();
    StartRoutine(DelayOff(panel->GetNode()));
    SaveGameStateManager::SyncCloudData();
}

// The counterpart of the immediate part of MainMenu: the drive button goes at once, and the menu
// button comes back after the delay.
void MainMenuButtons::LeaveMenu() {
    MultiplayerMatchmaker::Instance()->TurnOnTrucks();
    driveAndMenuButton->DelayOn(mainMenu->GetNode(), kButtonDelay);
    drive->GetNode().SetActive(false);
    GraphicsSettingsGUI::Instance()->Save();
    FlexyRamps::Instance()->RampsOff();
    startTutorial->SetActive(false);
    // Cleared before SaveState, which stores the hints' flags, so that the hint is not called for
    // again at the next launch.
    startTutorialIsNeeded = false;
    TutorialGUI::Instance()->SaveState();
    ShowSponsors(false);
}

void MainMenuButtons::ShowTruckCameras() {
    TruckCameras& cameras = *Truck().truckCameras;
    MenuCameras::Instance()->TurnOff();
    cameras.offboardCameras->SetActive(true);
    // An onboard mount has its place on the truck, and would never find back to it.
    if (std::exchange(firstDrive, false) &&
        cameras.selectedCamera->IsUnder(*cameras.offboardCameras)) {
        // The exchange runs first in the condition, so the first drive is used up even if an
        // onboard camera is selected. A truck at (10, 0, 20) puts the camera at (15, 5, 25).
        cameras.selectedCamera->SetPosition(Truck().GetNode().Position() + kFirstCameraOffset);
    }
    cameras.cameraMain->SetActive(true);
    cameras.SetCurrentCamera();
    UIPanCamera::Instance()->CancelPanCamera(false);
}

// Ends the drive switch. It makes the player visible again after MainMenu's HidePlayerEverywhere,
// and sends the truck's attributes before physics moves it.
void MainMenuButtons::ReleaseTruck() {
    MultiplayerMatchmaker& matchmaker = *MultiplayerMatchmaker::Instance();
    matchmaker.ShowPlayerEverywhere();
    matchmaker.SendProxyTruckAttributes(kFadeDuration);
    Body().SetKinematic(false);
    UnloadAssetsManager::Unload();
    GridBaker::Instance()->ReinitializeCells();
}

// Hides the object one frame later if the mode is still the same. DriveIE passes the menu's node
// while the flag is false; should MainMenu set it to true within that frame, the node stays
// active.
Routine MainMenuButtons::DelayOff(Handle<Node> object) {
    // A switch back meanwhile wants the object shown, as when a lost connection ends a drive at
    // once.
    const bool wasInMainMenu = isInMainMenu;
    co_await NextFrame();
    if (isInMainMenu == wasInMainMenu) object->SetActive(false);
}

Routine MainMenuButtons::TurnOnDefault() {
    co_await NextFrame();
    MainMenuItems::Instance()->TurnOnDefualtItem();
}

void MainMenuButtons::TurnOnFirstPlayButtons() {
    SetAllActive(firstPlayButtonsToTurnOff, true);
}

void MainMenuButtons::TurnOffFirstPlayButtons() {
    SetAllActive(firstPlayButtonsToTurnOff, false);
}

// The list holds what needs an owned truck, so this belongs to a selected truck that is unlocked,
// despite the list's name.
void MainMenuButtons::TurnOnTruckUnlockedButtons() {
    SetAllActive(trucksNotUnlockedButtons, true);
}

void MainMenuButtons::TurnOffTruckUnlockedButtons() {
    SetAllActive(trucksNotUnlockedButtons, false);
}

// Has no effect once a drive has begun, since LeaveMenu clears the flag.
void MainMenuButtons::TurnOnStartTutorial() {
    if (startTutorialIsNeeded) startTutorial->SetActive(true);
}

void MainMenuButtons::TurnOnHomeTutorial() {
    if (homeTutorialIsNeeded) homeTutorial->SetActive(true);
}

void MainMenuButtons::TurnOnTruckTutorial() {
    if (truckTutorialIsNeeded) truckTutorial->SetActive(true);
}

}  // namespace quib
