/// The room panel of the multiplayer menu. Outside a room it offers hosting one, and joining or
/// removing the selected friend; in a room it lists the players and offers leaving.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/realtime.h"
#include "platform/scene/node.h"

namespace quib {

class MultiplayerRoomList;
class UIButton;
class UIGrid;
class UILabel;
class UIWidget;

/// One row of the list of players.
class MultiplayerConnectedPlayerEntry final : public Component {
public:
    Handle<UIWidget> colorSprite;
    Handle<Node> colorRim;  ///< Tells apart the players for whom the colours are used again.
    Handle<UILabel> playerNumber;
    Handle<UILabel> playerName;
    Handle<UIButton> addFriend;
    std::vector<Color> colors;

    /// `number` counts from 0.
    void Setup(int number, const RoomPlayer& player);
};

class MultiplayerJoinRoom final : public Component {
public:
    Handle<MultiplayerRoomList> roomList;

    // Outside a room.
    Handle<Node> inLobby;
    Handle<UIButton> setupHostingButton;
    Handle<Node> setupHostMultiplayerPanel;
    Handle<Node> noSelectedRoomDialog;
    Handle<Node> selectedRoomDialog;
    Handle<UILabel> selectedRoomBackendId;
    Handle<UIButton> joinRoom;
    Handle<UILabel> refusal;  ///< Why the last room could not be joined.
    Handle<Node> removeRoomDialog;
    Handle<UILabel> removeRoomBackendId;

    // In a room.
    Handle<Node> connectedRoomDialog;
    Handle<UILabel> connectedRoomBackendId;
    Handle<UIGrid> connectedPlayersGrid;
    Prefab connectedPlayersTemplate;
    Handle<Node> leaveRoomDialog;
    Handle<UILabel> leaveRoomBackendId;
    std::vector<Handle<Node>> stuffToTurnOff;  ///< The parts of the menu that a room hides.

    void ShowHosting() { isInCreateRoom = true; }
    void Back() { isInCreateRoom = false; }
    void Host();
    void JoinRoom();
    /// Each asks first.
    void RemoveRoom() { removeRoomDialog->SetActive(true); }
    void LeaveRoom() { leaveRoomDialog->SetActive(true); }
    void RemoveRoomYes();
    void LeaveRoomYes();

    void Awake() override;
    void OnEnable() override { Update(); }
    void OnDisable() override;
    void Update() override;

private:
    void ShowLobby();
    void ShowRoom(const Realtime::Room& room);

    bool isInCreateRoom = false;
    double hostedAt = -kInfinity;  ///< Game time; the set-up stays away a while after it.
    std::vector<int> listedActors;
};

}  // namespace quib
