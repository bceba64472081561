// What another player sends on his truck arrives here, at our copy of it. The relay has made sure
// of the sender, so his name and number are taken from the truck and not from the message.
#include "truck/network/remote_calls.h"

#include "multiplayer/multiplayer_matchmaker.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "truck/parts/combine_meshes.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

MultiplayerMatchmaker& Matchmaker() {
    return *MultiplayerMatchmaker::Instance();
}

}  // namespace

void TruckMainSlave::ListenForRemoteCalls() {
    netView->On("SetProxyTruckAttributes", this, &TruckMainSlave::SetProxyTruckAttributes);
    netView->On("HideOnNetwork", this, &TruckMainSlave::HideOnNetwork);
    netView->On("ShowOnNetwork", this, &TruckMainSlave::ShowOnNetwork);
    netView->On("ShowOnNetworkNewPlayer", this, &TruckMainSlave::ShowOnNetworkNewPlayer);
    netView->On("LevelChangeRequestOnNetwork", this, &TruckMainSlave::LevelChangeRequestOnNetwork);
    netView->On("LevelChangeOnNetwork", this, &TruckMainSlave::LevelChangeOnNetwork);
    netView->On("ObjectiveRequestOnNetwork", this, &TruckMainSlave::ObjectiveRequestOnNetwork);
    netView->On("ObjectiveStartOnNetwork", this, &TruckMainSlave::ObjectiveStartOnNetwork);
}

bool TruckMainSlave::IsAddressedBy(int viewId) const {
    // The view's own id, since a description may come before Init has noted it in truckID.
    return Realtime::InRoom() && netView && viewId == netView->ViewId();
}

void TruckMainSlave::SetProxyTruckAttributes(const std::vector<uint8_t>& bytes,
                                             const std::vector<int16_t>& parts, int viewID, int) {
    if (!IsAddressedBy(viewID)) return;
    Init();  // A copy that has only just woken is set up first, so that it can be dressed.
    ApplyAttributes(bytes, parts);
}

Routine SetProxyTruckAttributesIE(Handle<TruckMainSlave> truck, std::vector<uint8_t> bytes,
                                  std::vector<int16_t> parts, int viewID, int ownerID) {
    co_await Seconds(1);
    if (truck) truck->SetProxyTruckAttributes(bytes, parts, viewID, ownerID);
}

void TruckMainSlave::ApplyAttributes(const std::vector<uint8_t>& bytes,
                                     const std::vector<int16_t>& parts) {
    const auto attributes = MultiplayerTruckAttributes::Read(bytes, parts);
    if (!attributes) return;
    Combiner().EnableIndividualParts();
    if (MultiplayerMatchmaker::Instance())
        Matchmaker().SetRemoteTruckInMenu(*this, attributes->isInMainMenu);
    TruckMainMaster::Instance()->SetupTruckConnectionsForOtherPlayers(*this, *attributes);
    Combiner().Combine();
}

void TruckMainSlave::Show() {
    GetNode().SetActive(true);
}

void TruckMainSlave::Hide() {
    GetNode().SetActive(false);
    if (MultiplayerMatchmaker::Instance()) Matchmaker().SetRemoteTruckInMenu(*this, true);
}

void TruckMainSlave::HideOnNetwork(int viewId) {
    if (IsAddressedBy(viewId)) Hide();
}

void TruckMainSlave::ShowOnNetwork(int viewId) {
    if (!IsAddressedBy(viewId) || netView->IsMine()) return;
    // Paint that arrived while the copy was hidden shows now.
    LoadBodyAndPartsColors();
    Matchmaker().SetRemoteTruckInMenu(*this, false);
    if (!MainMenuButtons::IsGarageOpen()) Show();
}

void TruckMainSlave::ShowOnNetworkNewPlayer(int viewId, int newActorNumber) {
    if (IsAddressedBy(viewId) && newActorNumber == Realtime::LocalActor()) Show();
}

void TruckMainSlave::LevelChangeRequestOnNetwork(int worldID, const std::string&, int) {
    Matchmaker().LevelChangeRequested(worldID, playerName);
}

void TruckMainSlave::LevelChangeOnNetwork(int worldID, int) {
    Matchmaker().LevelChangedByRoomOwner(worldID);
}

void TruckMainSlave::ObjectiveRequestOnNetwork(int objectiveID, ObjectiveType objectiveType,
                                               const std::string&, int) {
    Matchmaker().ObjectiveRequested({objectiveID, objectiveType, actorNumber}, playerName);
}

void TruckMainSlave::ObjectiveStartOnNetwork(int objectiveID, ObjectiveType objectiveType, int) {
    Matchmaker().ObjectiveStarted({objectiveID, objectiveType, actorNumber});
}

}  // namespace quib
