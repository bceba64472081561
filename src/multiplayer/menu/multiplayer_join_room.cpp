/*
 * Draws the room panel from the realtime state on each Update and passes the player's choices on
 * to the matchmaker and the friends list. Hosting, joining and leaving are only requested here; a
 * later Update finds a current room, or none, and calls ShowRoom or ShowLobby to match. Both share
 * listedActors, the actors whose rows stand in the grid, which ShowLobby empties so that the next
 * room builds its rows anew.
 */
#include "multiplayer/menu/multiplayer_join_room.h"

#include "multiplayer/menu/multiplayer_room_list.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "online/friend_manager.h"
#include "platform/clock.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr double kHostingButtonDelay = 5;  ///< s.

}  // namespace

void MultiplayerConnectedPlayerEntry::Setup(int number, const RoomPlayer& player) {
    const bool isLocal = player.actor == Realtime::LocalActor();
    playerNumber->text = fmt::format("{})", number + 1);
    playerName->text = player.nickname + (isLocal ? " (You)" : "");
    // Needs at least one colour, as the remainder is taken by their count. With 4 colours, number
    // 5 is labelled "6)" and gets colour 1 with the rim on.
    colorSprite->color = colors[number % colors.size()];
    colorRim->SetActive(number >= colors.size());

    addFriend->GetNode().SetActive(!isLocal &&
                                   !FriendManager::Instance()->IsFriend(player.playerId));
    addFriend->onClick.Subscribe(this, [this, name = player.nickname] {
        FriendManager::Instance()->AddFriend(name);
        addFriend->GetNode().SetActive(false);
    });
}

void MultiplayerJoinRoom::Awake() {
    Realtime::OnJoinRoomFailed.Subscribe(
        this, [this](const std::string& message) { refusal->text = message; });
}

void MultiplayerJoinRoom::Host() {
    isInCreateRoom = false;
    // ShowLobby counts from here: after hosting at 100 s the set-up button stays away until 105 s.
    // The initial minus infinity lets it show from the start.
    hostedAt = Time::Now();
    refusal->text.clear();
    MultiplayerMatchmaker::Instance()->CreateRoom(Realtime::Nickname());
}

void MultiplayerJoinRoom::JoinRoom() {
    refusal->text.clear();
    // Needs a selected row, since the handle is followed without a test.
    MultiplayerMatchmaker::Instance()->JoinRoom(roomList->selectedRoomEntry->entry.currentRoomId);
}

void MultiplayerJoinRoom::RemoveRoomYes() {
    removeRoomDialog->SetActive(false);
    roomList->RemoveRoomEntry();
}

void MultiplayerJoinRoom::LeaveRoomYes() {
    leaveRoomDialog->SetActive(false);
    MultiplayerMatchmaker::Instance()->LeaveRoom();
}

void MultiplayerJoinRoom::OnDisable() {
    isInCreateRoom = false;
    // Update does not run while the panel is disabled, so whatever a room had hidden is brought
    // back here.
    for (const Handle<Node>& part : stuffToTurnOff) {
        if (part) part->SetActive(true);
    }
    for (const Handle<Node>& question : {removeRoomDialog, leaveRoomDialog}) {
        if (question) question->SetActive(false);
    }
    // It lies outside the panel, and would show a room that has gone.
    if (connectedRoomDialog) connectedRoomDialog->SetActive(false);
}

void MultiplayerJoinRoom::Update() {
    const Realtime::Room* room = Realtime::CurrentRoom();
    inLobby->SetActive(!room);
    connectedRoomDialog->SetActive(room);
    for (const Handle<Node>& part : stuffToTurnOff) part->SetActive(!room);
    // A room can also end without LeaveRoomYes, and the question would then stay open over the
    // lobby.
    if (!room) leaveRoomDialog->SetActive(false);
    room ? ShowRoom(*room) : ShowLobby();
}

void MultiplayerJoinRoom::ShowLobby() {
    const Handle<MultiplayerRoomEntryObject> row = roomList->selectedRoomEntry;
    const bool isReady = Realtime::State() == ClientState::ConnectedToMaster;
    listedActors.clear();
    setupHostMultiplayerPanel->SetActive(isInCreateRoom);
    // Until the room has had time to open, the player is not offered to host another.
    setupHostingButton->GetNode().SetActive(!isInCreateRoom &&
                                            Time::Now() >= hostedAt + kHostingButtonDelay);
    setupHostingButton->SetEnabled(isReady);
    noSelectedRoomDialog->SetActive(!isInCreateRoom && !row);
    selectedRoomDialog->SetActive(!isInCreateRoom && row);
    if (!row) return;
    selectedRoomBackendId->text = removeRoomBackendId->text = row->entry.backendFriendInfo.username;
    joinRoom->SetEnabled(isReady && row->IsAvailableToJoin());
}

void MultiplayerJoinRoom::ShowRoom(const Realtime::Room& room) {
    const bool isHost = Realtime::IsMasterClient();
    connectedRoomBackendId->text = isHost ? "Yours" : room.players.front().nickname;
    leaveRoomBackendId->text = isHost ? "Your Room?" : room.players.front().nickname;
    // Rows are rebuilt only when the actors or their order change, not each frame. Going from
    // actors 1, 2, 3 to 1, 3 rebuilds them, and actor 3 moves from "3)" to "2)".
    if (std::ranges::equal(room.players, listedActors, {}, &RoomPlayer::actor)) return;

    Node& list = connectedPlayersGrid->GetNode();
    for (const Handle<Node>& row : list.Children()) row->DestroyNow();
    listedActors.clear();
    for (const RoomPlayer& player : room.players) {
        Node& row = list.AddChild(player.nickname, connectedPlayersTemplate);
        // The size is the count of rows made so far, 0 for the first player, so the actor must be
        // added after Setup.
        row.GetComponent<MultiplayerConnectedPlayerEntry>()->Setup(listedActors.size(), player);
        listedActors.push_back(player.actor);
    }
    connectedPlayersGrid->Reposition();
}

}  // namespace quib
