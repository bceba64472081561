// The matchmaker's connection and room.
#include "multiplayer/multiplayer_matchmaker.h"

#include "controls/cameras/gameplay_camera.h"
#include "garage/cart/purchase_manager.h"
#include "garage/flexy_ramps.h"
#include "garage/screens/powertrain_selector_gui.h"
#include "garage/screens/truck_selection_gui.h"
#include "multiplayer/hud/request_dialogs.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"
#include "world/levels/truck_and_level_manager.h"
#include "world/levels/unload_assets_manager.h"
#include "world/props/ball.h"
#include "world/travel/travel_level_selection.h"

namespace quib {
namespace {

constexpr const char* kWorldProperty = "l";
constexpr const char* kHostProperty = "h";
constexpr std::string_view kBallPath = "BallNetwork";

// Seconds.
constexpr float kNewcomerDelay = 1.5f;  ///< Until a newcomer has made his copies of the trucks.
constexpr float kGarageDelay = 1.5f;    ///< Until the garage has faded in.

// Frames.
constexpr int kFramesBeforeDisconnectionCheck = 5;
constexpr int kFramesBeforeRampsGoOff = 9;

bool IsWorld(int index) {
    return index >= 0 && index < std::ssize(TruckAndLevelManager::Instance()->levels);
}

int CurrentWorld() {
    return LevelManager::Instance()->currentLevelIndex;
}

RoomProperties OwnProperties(int worldID) {
    return {{kWorldProperty, std::to_string(worldID)}, {kHostProperty, Realtime::Nickname()}};
}

std::optional<int> WorldOfRoom() {
    const RoomProperties& properties = Realtime::CurrentRoom()->properties;
    const auto world = properties.find(kWorldProperty);
    return world == properties.end() ? std::nullopt : ParseInt(world->second);
}

bool MayOthersCreate(std::string_view path) {
    const auto isModelOf = [path](const std::string& truck) { return path == truck + "/" + truck; };
    return path == kBallPath ||
           std::ranges::any_of(TruckAndLevelManager::Instance()->truckList, isModelOf);
}

/// The rig may be riding on a truck that goes with the room.
void PutCameraAtStart() {
    if (const auto rig = GameplayCamera::Instance(); rig && Camera::Main()) rig->SetToStarting();
}

void ReloadTruck() {
    if (const auto trucks = TruckSelectionGUI::Instance()) trucks->LoadTruck();
}

/// A connection that was made, and went without the player's asking.
bool IsLoss(DisconnectCause cause) {
    return cause == DisconnectCause::ServerTimeout || cause == DisconnectCause::DisconnectByServer;
}

Routine WaitFramesIE(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

}  // namespace

void MultiplayerMatchmaker::Awake() {
    Realtime::mayInstantiate = MayOthersCreate;
    Realtime::OnJoinedRoom.Subscribe(this, &MultiplayerMatchmaker::OnJoinedRoom);
    Realtime::OnLeftRoom.Subscribe(this, &MultiplayerMatchmaker::OnLeftRoom);
    Realtime::OnDisconnected.Subscribe(this, &MultiplayerMatchmaker::OnDisconnected);
    Realtime::OnConnectedToMaster.Subscribe(this, &MultiplayerMatchmaker::OnConnectedToMaster);
    Realtime::OnPlayerLeftRoom.Subscribe(this, &MultiplayerMatchmaker::OnPlayerLeftRoom);
    Realtime::OnPlayerEnteredRoom.Subscribe(
        this, [this](const RoomPlayer&) { SendProxyTruckAttributes(kNewcomerDelay); });
    Realtime::OnMasterClientSwitched.Subscribe(this,
                                               [](const RoomPlayer&) { WriteRoomProperties(); });
}

void MultiplayerMatchmaker::Update() {
    if (connectionStatus) connectionStatus->text = NameOf(Realtime::State());
}

void MultiplayerMatchmaker::CreateRoom(std::string roomName) {
    Realtime::JoinOrCreateRoom(std::move(roomName), maxPlayersPerRoom,
                               OwnProperties(CurrentWorld()));
}

void MultiplayerMatchmaker::SetMaxPlayers(std::string_view item) {
    // The service counts players in a byte; anything else leaves the count as it was.
    const std::optional<int> count = ParseInt(Trim(ReplaceAll(item, "Players", "")));
    if (count && *count >= 0 && *count <= std::numeric_limits<uint8_t>::max())
        maxPlayersPerRoom = *count;
}

Vector3 MultiplayerMatchmaker::OwnGridSpot() {
    if (!Realtime::InRoom()) return kZero;
    const std::vector<RoomPlayer>& players = Realtime::CurrentRoom()->players;
    return Instance()->multiplayerStartingPoints.at(GridIndexOf(players, Realtime::LocalActor()));
}

size_t MultiplayerMatchmaker::GridIndexOf(const std::vector<RoomPlayer>& players, int actor) {
    // A player who is not in the list, as while the room is still being left, takes the first
    // spot; the count of players would be past the last in a full room.
    const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
    return found == players.end() ? 0 : static_cast<size_t>(found - players.begin());
}

void MultiplayerMatchmaker::ShowWaitingDialog(float secondsToShow) {
    HideWaitingDialog();
    waitingDialog->SetActive(true);
    waitingDialogRoutine = After(secondsToShow, [this] { waitingDialog->SetActive(false); });
}

void MultiplayerMatchmaker::HideWaitingDialog() {
    waitingDialogRoutine.Stop();
    if (waitingDialog) waitingDialog->SetActive(false);
}

void MultiplayerMatchmaker::WriteRoomProperties() {
    if (Realtime::IsMasterClient()) Realtime::SetRoomProperties(OwnProperties(CurrentWorld()));
}

void MultiplayerMatchmaker::OnJoinedRoom() {
    if (const auto spawner = SpawnBall::Instance()) spawner->SpawnNetworkBall();
    ReloadTruck();
    const std::optional<int> world = WorldOfRoom();
    if (world && *world != CurrentWorld()) LevelChangedByRoomOwner(*world);
}

/// The player's truck has gone with the room. Who brings it back depends on how he left: the
/// connection to the server if it stays, its loss if it was lost, and the disconnection check if he
/// switched off himself.
void MultiplayerMatchmaker::OnLeftRoom() {
    PutCameraAtStart();
    if (const auto spawner = SpawnBall::Instance()) spawner->ShowSinglePlayerBall();
    truckProxies.clear();
    // Nothing that the room had under way can happen any more.
    DropInvitation();
    levelChange.Stop();
    HideWaitingDialog();
    disconnectionCheck.Stop();
    disconnectionCheck = StartRoutine(DisconnectionCheckIE());
}

void MultiplayerMatchmaker::OnConnectedToMaster() {
    RestoreOwnTruck();
}

void MultiplayerMatchmaker::OnDisconnected(DisconnectCause cause) {
    Log::Info("Disconnection Cause: {}", NameOf(cause));
    PutCameraAtStart();
    if (cause == DisconnectCause::ExceptionOnConnect ||
        cause == DisconnectCause::DisconnectByClient)
        return;
    EnterGarage();
    RestoreOwnTruck();
    // In a room the room's end has started the check already. Out of one nothing else would turn
    // the menu off, and its switch would stay on over a connection that is gone.
    if (IsLoss(cause) && !disconnectionCheck.IsRunning())
        disconnectionCheck = StartRoutine(DisconnectionCheckIE());
}

/// The menu goes off, and the garage is put back as the room found it. The player switches on
/// again when he likes.
Routine MultiplayerMatchmaker::DisconnectionCheckIE() {
    // For a disconnection that is on its way to come about.
    co_await WaitFramesIE(kFramesBeforeDisconnectionCheck);
    const ClientState state = Realtime::State();
    if (state != ClientState::Disconnected && state != ClientState::Disconnecting) co_return;
    RestoreOwnTruck();
    if (const auto menu = MultiplayerMain::Instance()) menu->TurnOffMultiplayer(false);

    co_await WaitFramesIE(kFramesBeforeRampsGoOff);
    if (const auto ramps = FlexyRamps::Instance()) {
        ramps->rampsAreOn = false;
        ramps->CheckIfRampsButtonOn();
    }
    co_await NextFrame();
    co_await Until([] { return static_cast<bool>(TruckMainMaster::SelectedTruck()); });
    if (const auto powertrain = PowertrainSelectorGUI::Instance()) powertrain->SetLabels();
    UnloadAssetsManager::Unload();
}

/// The truck is loaded in the garage, so that is where the player goes first.
void MultiplayerMatchmaker::RestoreOwnTruck() {
    const auto trucks = TruckSelectionGUI::Instance();
    if (TruckMainMaster::SelectedTruck() || !trucks || trucks->IsLoading()) return;
    EnterGarage();
    trucks->LoadTruck();
}

void MultiplayerMatchmaker::OnPlayerLeftRoom(const RoomPlayer& player) {
    // His start will never come, and whoever has joined him would stay held on the line.
    if (invitation && invitation->ownerID == player.actor) DropInvitation();
    const auto entry = std::ranges::find(truckProxies, player.actor, &RemoteVehicle::actorNumber);
    if (entry == truckProxies.end()) return;
    if (entry->truck) entry->truck->GetNode().Destroy();
    truckProxies.erase(entry);
}

void MultiplayerMatchmaker::EnterGarage() {
    if (const auto messages = OnScreenMessageManager::Instance()) messages->StopRace();
    const auto modes = MainMenuButtons::Instance();
    if (modes && !modes->isInMainMenu) modes->MainMenu();
}

void MultiplayerMatchmaker::LevelChangeRequested(int worldID, const std::string& hostName) {
    const auto dialog = MultiplayerUITravelRequest::Instance();
    if (dialog && IsWorld(worldID)) dialog->Show(worldID, hostName);
}

void MultiplayerMatchmaker::LevelChangedByRoomOwner(int worldID) {
    if (!IsWorld(worldID)) return;
    levelChange.Stop();
    levelChange = StartRoutine(LevelChangeIE(worldID));
}

Routine MultiplayerMatchmaker::LevelChangeIE(int worldID) {
    DropInvitation();
    EnterGarage();
    co_await Seconds(kGarageDelay);
    if (PurchaseManager::shoppingCart.TotalCost() > 0) PurchaseManager::shoppingCart.ClearCart();
    TravelLevelSelection& travel = *TravelLevelSelection::Instance();
    travel.SetLevelIndex(worldID);
    travel.StartRoutine(travel.GoIE());
}

void MultiplayerMatchmaker::SetWorldOfRoom(int worldID) {
    Realtime::SetRoomProperties({{kWorldProperty, std::to_string(worldID)}});
}

}  // namespace quib
