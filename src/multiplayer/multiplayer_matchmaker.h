/// The game's side of a room: the connection, the trucks in the room, and the calls between them.
///
/// A player hosts the room that has his user name, and its property "l" says which world it plays
/// in. Every truck exists once on each device; calls go out on the player's own truck and arrive at
/// its copies. A copy shows only while both its owner and this player are driving. Trucks belong to
/// the room, so joining and leaving one each load the player's truck anew.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objectives/objective_type.h"
#include "platform/realtime.h"
#include "platform/scene/singleton.h"

namespace quib {

class TruckMainSlave;
class UILabel;

class MultiplayerMatchmaker : public Singleton<MultiplayerMatchmaker> {
public:
    /// One truck in the room; the player's own is among them.
    struct RemoteVehicle {
        Handle<TruckMainSlave> truck;  ///< Empty while its owner is loading another.
        int actorNumber = 0;
        std::string playerName;
        bool isInMenu = true;  ///< Its owner is in the garage.

        bool IsLoaded() const { return static_cast<bool>(truck); }
    };
    /// Another player's call to a gate run.
    struct Invitation {
        int objectiveID = 0;
        ObjectiveType type{};
        int ownerID = 0;  ///< His actor number.

        bool operator==(const Invitation&) const = default;
    };

    Handle<UILabel> connectionStatus;
    Handle<Node> waitingDialog;
    /// Where each player starts a shared run, in the start gate's frame, m.
    std::vector<Vector3> multiplayerStartingPoints;
    int maxPlayersPerRoom = 4;

    std::vector<RemoteVehicle> truckProxies;

    // The connection and the room.
    void TurnOnMultiplayer() { Realtime::Connect(); }
    void TurnOffMultiplayer() { Realtime::Disconnect(); }
    void CreateRoom(std::string roomName);
    void JoinRoom(std::string roomName) { Realtime::JoinRoom(std::move(roomName)); }
    void LeaveRoom() { Realtime::LeaveRoom(); }
    /// Takes an item of the hosting list, such as "8 Players". Any other text changes nothing.
    void SetMaxPlayers(std::string_view item);
    /// This player's starting point, by his place in the room; zero outside one.
    static Vector3 OwnGridSpot();
    /// The actor's place in the room's list, which is his place on the grid.
    static size_t GridIndexOf(const std::vector<RoomPlayer>& players, int actor);
    void ShowWaitingDialog(float secondsToShow);
    void HideWaitingDialog();

    // The trucks.
    void AddToTruckProxies(TruckMainSlave& truck);
    void SetRemoteTruckInMenu(const TruckMainSlave& truck, bool isInMenu);
    /// For the garage, and for driving again.
    void TurnOffTrucks();
    void TurnOnTrucks();

    // Calls to the other players. Outside a room they do nothing.
    void SendProxyTruckAttributes(float delay);
    void HidePlayerEverywhere();
    void ShowPlayerEverywhere();
    void LevelChangeRequest(int worldID);
    void LevelChange(int worldID);
    void ObjectiveRequest(int objectiveID, ObjectiveType type);
    void ObjectiveStart(int objectiveID, ObjectiveType type);

    // Calls from them. A world or a course that does not exist is ignored.
    void LevelChangeRequested(int worldID, const std::string& hostName);
    void LevelChangedByRoomOwner(int worldID);
    void ObjectiveRequested(const Invitation& request, const std::string& name);
    bool IsInvited() const { return invitation.has_value(); }
    /// The player has said yes, and his truck is on its way to the line.
    void BeginJoining() { isJoining = IsInvited(); }
    /// He has not reached the line after all.
    void EndJoining();
    void AcceptObjectiveRequest();
    void ObjectiveStarted(const Invitation& start);

    void Awake() override;
    void Update() override;

private:
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnConnectedToMaster();
    void OnDisconnected(DisconnectCause cause);
    /// Whether the player is still connected, once a room has been left.
    Routine DisconnectionCheckIE();
    /// Loads the player's truck anew, unless he has one or one is on its way.
    void RestoreOwnTruck();
    void OnPlayerLeftRoom(const RoomPlayer& player);
    static void WriteRoomProperties();
    static void SetWorldOfRoom(int worldID);
    static void EnterGarage();
    /// Forgets the invitation, and lets a player who has joined it off the starting line.
    void DropInvitation();
    Routine LevelChangeIE(int worldID);
    /// Starts a run that began while the player was on his way, once he is at the line.
    Routine StartLateIE();
    /// Forgets the invitation, and joins its run if the player has said yes.
    void StartAcceptedRun();
    static bool IsInvitationShown();

    std::optional<Invitation> invitation;  ///< The last that came, until its run starts.
    bool acceptedObjectiveRequest = false;
    bool isJoining = false;        ///< From his yes until his truck is at the line.
    bool hasStartedEarly = false;  ///< The run began while he was still on his way.
    RoutineHandle startTimeout;    ///< Runs while this player waits for an accepted run to start.
    RoutineHandle waitingDialogRoutine;
    RoutineHandle levelChange;
    RoutineHandle disconnectionCheck;
};

}  // namespace quib
