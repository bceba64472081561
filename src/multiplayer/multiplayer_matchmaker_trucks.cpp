// The matchmaker's list of trucks, and the calls that go out on the player's own.
#include "controls/buttons/winch_button.h"
#include "multiplayer/hud/request_dialogs.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "objectives/objective_manager.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/scene.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/winch/winch.h"

namespace quib {
namespace {

// How long the inviter's waiting dialog stays up, s. A guest's wait of 8 s counts from his own
// yes.
constexpr float kInvitationSeconds = 6;
/// An inviter who calls his run off says nothing, so those who joined give up after this, s.
constexpr float kStartTimeout = kInvitationSeconds + 2;

/// The player's truck, once it is one that the room knows.
Handle<TruckMainSlave> OwnTruckInRoom() {
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    // Null outside a room and for a truck whose ID is not yet positive, which turns the calls
    // below into no-ops.
    return Realtime::InRoom() && truck && truck->truckID > 0 ? truck : nullptr;
}

// The call is dropped silently when there is no such truck, so callers need a check of their own
// only if they read the truck or do more than call.
void CallOthers(std::string name, const auto&... args) {
    if (const auto truck = OwnTruckInRoom()) truck->netView->Call(std::move(name), args...);
}

}  // namespace

void MultiplayerMatchmaker::AddToTruckProxies(TruckMainSlave& truck) {
    // The entry starts with isInMenu true, also when it replaces an actor's earlier one.
    // TurnOnTrucks therefore passes the new truck over until SetRemoteTruckInMenu says that its
    // owner is driving.
    const RemoteVehicle entry{truck, truck.actorNumber, truck.playerName};
    const auto slot =
        std::ranges::find(truckProxies, truck.actorNumber, &RemoteVehicle::actorNumber);
    (slot == truckProxies.end() ? truckProxies.emplace_back() : *slot) = entry;
}

void MultiplayerMatchmaker::SetRemoteTruckInMenu(const TruckMainSlave& truck, bool isInMenu) {
    for (RemoteVehicle& entry : truckProxies) {
        // Matched by address, so a truck that has since been replaced in the list changes nothing.
        if (entry.truck.Get() == &truck && !truck.isNetViewMine) entry.isInMenu = isInMenu;
    }
}

void MultiplayerMatchmaker::TurnOffTrucks() {
    for (const RemoteVehicle& entry : truckProxies) {
        if (entry.truck && !entry.truck->isNetViewMine) entry.truck->GetNode().SetActive(false);
    }
}

void MultiplayerMatchmaker::TurnOnTrucks() {
    const Handle<TruckMainMaster> master = TruckMainMaster::Instance();
    for (const RemoteVehicle& entry : truckProxies) {
        if (!entry.truck || entry.isInMenu || entry.truck == TruckMainMaster::SelectedTruck())
            continue;
        // A copy that was put away comes back with its own springs and stance.
        TruckMainSlave& copy = *entry.truck;
        // The tuning goes on before the copy is shown. Without a master the copy still appears,
        // with its tuning left alone.
        if (master) {
            master->SetSuspensionTuning(copy, copy.suspensionTuning);
            master->SetSuspensionOption(copy, copy.suspensionOption);
        }
        copy.Show();
    }
}

void MultiplayerMatchmaker::SendProxyTruckAttributes(float delay) {
    After(delay, [] {
        // Looked up when the delay is over, not when it begins, so a truck changed or a room left
        // in the meantime is taken into account.
        const Handle<TruckMainSlave> truck = OwnTruckInRoom();
        if (!truck) return;
        const auto attributes = TruckMainMaster::GetMultiplayerTruckAttributes(*truck);
        CallOthers("SetProxyTruckAttributes", attributes.GetByteArray(), attributes.GetShortArray(),
                   truck->truckID, Realtime::LocalActor());
    });
}

void MultiplayerMatchmaker::HidePlayerEverywhere() {
    if (const auto truck = OwnTruckInRoom()) CallOthers("HideOnNetwork", truck->truckID);
}

void MultiplayerMatchmaker::ShowPlayerEverywhere() {
    if (const auto truck = OwnTruckInRoom()) CallOthers("ShowOnNetwork", truck->truckID);
}

void MultiplayerMatchmaker::LevelChangeRequest(int worldID) {
    CallOthers("LevelChangeRequestOnNetwork", worldID, Realtime::Nickname(),
               Realtime::LocalActor());
}

void MultiplayerMatchmaker::LevelChange(int worldID) {
    // Done even when there is no truck to send the call on.
    SetWorldOfRoom(worldID);
    CallOthers("LevelChangeOnNetwork", worldID, Realtime::LocalActor());
}

void MultiplayerMatchmaker::ObjectiveRequest(int objectiveID, ObjectiveType type) {
    // CallOthers would be silent outside a room, but the waiting dialog would still come up.
    if (!Realtime::InRoom()) return;
    CallOthers("ObjectiveRequestOnNetwork", objectiveID, type, Realtime::Nickname(),
               Realtime::LocalActor());
    ShowWaitingDialog(kInvitationSeconds);
}

void MultiplayerMatchmaker::ObjectiveStart(int objectiveID, ObjectiveType type) {
    CallOthers("ObjectiveStartOnNetwork", objectiveID, type, Realtime::LocalActor());
    HideWaitingDialog();
}

void MultiplayerMatchmaker::ObjectiveRequested(const Invitation& request, const std::string& name) {
    const bool isRace = request.type == ObjectiveType::TimedGate;
    if (!isRace && request.type != ObjectiveType::ChallengeGate) return;
    const size_t courses = isRace ? ObjectiveManager::startTimedGates.size()
                                  : ObjectiveManager::startChallengeGates.size();
    // Course numbers count from 1: with five courses 1 to 5 pass, while 0 and 6 are ignored.
    if (request.objectiveID < 1 || request.objectiveID > courses) return;

    // Must come before the new invitation is stored, which it would erase. It also clears an
    // earlier yes, so that this cannot count for the new run.
    DropInvitation();
    invitation = request;
    const Handle<GateRunInvitation> race = MultiplayerUIRaceRequest::Instance();
    const Handle<GateRunInvitation> challenge = MultiplayerUIChallengeRequest::Instance();
    if (!race || !challenge) return;
    (isRace ? challenge : race)->Close();
    (isRace ? race : challenge)->Show(request.objectiveID, request.type, name);
}

void MultiplayerMatchmaker::AcceptObjectiveRequest() {
    const Handle<TruckMainSlave> truck = OwnTruckInRoom();
    if (!truck) return;
    // A run or a winch pull of his own must not go on while he waits at the line.
    ObjectiveManager::EndGateObjective(false);
    truck->winch->EndWinch();
    WinchButton::TurnOffWinch();
    acceptedObjectiveRequest = true;
    isJoining = false;
    startTimeout.Stop();
    // The start call has already come and will not come again, so he goes to StartLateIE instead
    // of waiting for it. If the run starts 3 s after the invitation and he says yes at 4 s, this
    // is the way he takes.
    if (std::exchange(hasStartedEarly, false)) {
        // The same handle holds either this routine or the timeout, so stopping startTimeout
        // cancels whichever is pending.
        startTimeout = StartRoutine(StartLateIE());
    } else {
        startTimeout = After(kStartTimeout, [this] { DropInvitation(); });
    }
}

Routine MultiplayerMatchmaker::StartLateIE() {
    // The truck sets off for the line just after its yes is accepted.
    co_await NextFrame();
    co_await Until([] {
        const auto messages = OnScreenMessageManager::Instance();
        return !messages || !messages->isMovingToGateFromMultiplayer;
    });
    // The wait spans frames and StartAcceptedRun reads the invitation unchecked, so it is tested
    // again here.
    if (invitation) StartAcceptedRun();
}

void MultiplayerMatchmaker::EndJoining() {
    isJoining = false;
    // If the run has begun, no start call is left to wait for. Otherwise the invitation stays, and
    // a later start merely clears it unless he has accepted by then.
    if (std::exchange(hasStartedEarly, false)) DropInvitation();
}

void MultiplayerMatchmaker::DropInvitation() {
    invitation.reset();
    isJoining = hasStartedEarly = false;
    // Read and cleared in one step: only a player who had accepted is taken off the line, and a
    // second call finds nothing to undo.
    const bool isWaiting = std::exchange(acceptedObjectiveRequest, false);
    // He may have started a run of his own from that line.
    if (isWaiting && !ObjectiveManager::isGateObjectiveActive) {
        HideWaitingDialog();
        if (const auto messages = OnScreenMessageManager::Instance()) messages->StopRace();
    }
    startTimeout.Stop();
}

void MultiplayerMatchmaker::ObjectiveStarted(const Invitation& start) {
    // A start of some other run says nothing about the one that this player waits for.
    if (start != invitation) return;
    // On a slow device the start can come before the player has answered, or while he is on his
    // way to the line; he joins late rather than not at all.
    if (isJoining || (!acceptedObjectiveRequest && IsInvitationShown())) {
        hasStartedEarly = true;
        return;
    }
    // Stopped first, or the timeout could still fire and call DropInvitation after the run has
    // begun.
    startTimeout.Stop();
    StartAcceptedRun();
}

bool MultiplayerMatchmaker::IsInvitationShown() {
    const Handle<GateRunInvitation> race = MultiplayerUIRaceRequest::Instance();
    const Handle<GateRunInvitation> challenge = MultiplayerUIChallengeRequest::Instance();
    return (race && race->IsOpen()) || (challenge && challenge->IsOpen());
}

void MultiplayerMatchmaker::StartAcceptedRun() {
    // Copied out because the reset on the next line destroys it.
    const ObjectiveType type = invitation->type;
    invitation.reset();
    // The exchange comes first, so the yes is used up even if the open garage keeps the run from
    // starting. A player who never accepted only loses the invitation.
    if (std::exchange(acceptedObjectiveRequest, false) && !MainMenuButtons::IsGarageOpen())
        OnScreenMessageManager::Instance()->StartRaceMultiplayerRemote(static_cast<int>(type));
}

}  // namespace quib
