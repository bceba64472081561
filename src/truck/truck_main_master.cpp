/*
 * Sets up the player's truck, keeps its statistics, and carries descriptions of trucks to and from
 * other players. SetupTruckConnections is the main path: it stores the truck and its name, reads
 * the catalogue and the prices, applies the saves, and only then prepares the screens and
 * controls. In a room it ends by announcing the truck. Update counts distance and time from then
 * on, until the truck's OnDestroy clears isTruckLoaded.
 */
#include "truck/truck_main_master.h"

#include "controls/control_settings.h"
#include "controls/hud/dash_board.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "controls/settings/selection_guis.h"
#include "garage/cart/purchase_manager.h"
#include "garage/flexy_ramps.h"
#include "garage/screens/parts_category_gui.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/statistics_manager.h"
#include "persistence/save_manager.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "truck/body_parts.h"
#include "truck/configure/steps.h"
#include "vehicle/control/car_controller.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

constexpr float kAnnouncementDelay = 0.5f;  ///< Until the others have made their copies, seconds.

// As ControlSettings counts its choices.
constexpr int kWheelSteering = 0;
constexpr int kTiltSteering = 2;
constexpr int kPedalThrottle = 0;
constexpr int kAnalogThrottle = 1;

}  // namespace

Handle<TruckMainSlave> TruckMainMaster::SelectedTruck() {
    const Handle<TruckMainMaster> master = Instance();
    return master ? master->selectedTruck : nullptr;
}

// Without a selected truck this is false for both ends.
bool TruckMainMaster::IsSuspensionLoaded(FrontOrRear end) {
    const Handle<TruckMainSlave> truck = SelectedTruck();
    return truck && OfEnd(end, truck->isFrontSuspensionLoaded, truck->isRearSuspensionLoaded);
}

void TruckMainMaster::Awake() {
    // A configurator that is not the one Instance() returns removes its whole node, so the one in
    // place keeps its truck.
    if (Instance() != this) GetNode().Destroy();
}

void TruckMainMaster::Update() {
    // The handle alone is not enough: BecomeLocalTruck sets selectedTruck before
    // SetupTruckConnections has filled in currentTruckName, under which the statistics are kept.
    if (!selectedTruck || !isTruckLoaded) return;
    if (!MainMenuButtons::IsGarageOpen()) {
        // 20 m/s over a frame of 0.02 s adds 0.4 m.
        const float metres = Length(selectedTruck->body->Velocity()) * Time::Delta();
        StatisticsManager::AddToTruckDistanceTraveled(currentTruckName, metres);
    }
    // Time counts in the garage too, unlike distance.
    StatisticsManager::AddToTruckTimePlayed(currentTruckName, Time::Delta());
}

void TruckMainMaster::SetupTruckConnections(TruckMainSlave& truck) {
    if (const auto levels = LevelManager::Instance())
        levels->settings = SaveManager::LoadSettings();
    selectedTruck = truck;
    isTruckLoaded = true;
    // Has to be set before anything below is read: the name picks the prices, and the saved parts
    // and statistics.
    currentTruckName = truck.GetNode().name;
    categories = LoadPartsCatalogue(truck.GetNode());
    upgradePrices = UpgradePricesJson::Load(currentTruckName);

    LoadSavedConfiguration();
    PurchaseManager::Init();
    PrepareScreens();
    SetupControls();
    // Comes after the saves are applied, because a description made by
    // GetMultiplayerTruckAttributes holds the options that the truck has at that moment.
    if (Realtime::InRoom())
        MultiplayerMatchmaker::Instance()->SendProxyTruckAttributes(kAnnouncementDelay);
}

void TruckMainMaster::LoadSavedConfiguration() {
    SaveManager::LoadColors();
    SaveManager::LoadSuspensions();
    SaveManager::LoadSuspensionsTuning();
    SaveManager::LoadWheels();
    SaveManager::LoadPowertrain();
    SaveManager::LoadParts(currentTruckName);
    SaveManager::LoadTruckStatistics(currentTruckName);
    SaveManager::LoadOverallStatistics();
}

void TruckMainMaster::PrepareScreens() {
    // Each of these objects is optional. One that is absent is skipped, and the others are still
    // prepared.
    if (const auto cameras = MenuCameras::Instance()) cameras->Load(currentTruckName);
    if (const auto steering = SteeringSelectionGUI::Instance()) steering->Init();
    if (const auto reverse = ReverseSelectionGUI::Instance()) reverse->Init();
    if (const auto shifting = ShiftingSelectionGUI::Instance()) shifting->Init();
    if (const auto parts = PartsCategoryGUI::Instance()) parts->Init();
    if (const auto ramps = FlexyRamps::Instance()) ramps->RepositionRamps();
    if (const auto dashboard = Scenes::Find<DashBoard>(Search::All)) {
        dashboard->SetDrivetrain();
        dashboard->SetOdometer();
    }
}

void TruckMainMaster::SetupControls() {
    const ControlSettings settings = SaveManager::LoadControlSettings();
    // The controller is found by the truck's LinkParts, so this needs a selected truck that has
    // been through Init.
    CarController& controller = *selectedTruck->carController;
    // A choice that this game does not know leaves the controller as it is.
    if (settings.throttleIndex == kPedalThrottle || settings.throttleIndex == kAnalogThrottle)
        controller.useAnalogThrottle = settings.throttleIndex == kAnalogThrottle;
    // Index 0 turns on the wheel and 2 the accelerometer. The 1 between them turns both off.
    if (settings.steeringIndex >= kWheelSteering && settings.steeringIndex <= kTiltSteering) {
        controller.useWheel = settings.steeringIndex == kWheelSteering;
        controller.useAccelerometer = settings.steeringIndex == kTiltSteering;
    }
}

MultiplayerTruckAttributes TruckMainMaster::GetMultiplayerTruckAttributes(
    const TruckMainSlave& truck) {
    // Filled in by position, so the order here must match that of the struct's fields.
    return {truck.truckID,
            truck.suspensionOption,
            truck.wheelOption,
            truck.colors,
            truck.suspensionTuning,
            MainMenuButtons::IsGarageOpen(),
            FittedBodyParts(*truck.bodyParts)};
}

// The receiving side of GetMultiplayerTruckAttributes. It works on the truck it is given and
// leaves selectedTruck alone; the description's ID and garage state are not used here.
void TruckMainMaster::SetupTruckConnectionsForOtherPlayers(
    TruckMainSlave& truck, const MultiplayerTruckAttributes& attributes) {
    FitBodyParts(*truck.bodyParts, attributes.parts);
    SetSuspensionOption(truck, attributes.suspension);
    // Follows the choice of suspension, because each SuspensionModel has its own ranges for
    // springs and dampers.
    SetSuspensionTuning(truck, attributes.tuning);
    SetWheelOption(truck, attributes.wheels);
    truck.SetColors(attributes.colors);
}

}  // namespace quib
