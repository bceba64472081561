/*
 * Turns the friends list and the presence list into rows, using a friend's existing row again so
 * that its highlight and selection last. PopulateWithBackendFriends finds or makes each row,
 * updates its status, sorts by that status and hands the result to Keep, the one place where
 * roomEntries changes. A click stores the selection that the room panel reads.
 */
#include "multiplayer/menu/multiplayer_room_list.h"

#include <ranges>

#include "online/friend_manager.h"
#include "platform/ui.h"

namespace quib {

void MultiplayerRoomEntryObject::UpdateStatus(const FriendPresence& state) {
    using enum FriendOnlineStatus;
    // A room outweighs isOnline: a friend with a room counts as in game, and is coloured as
    // online, even if isOnline is false.
    entry.status = !state.room.empty() ? ONLINE_IN_GAME : state.isOnline ? ONLINE : OFFLINE;
    entry.currentRoomId = entry.currentRoomName = state.room;

    backendUsername->text = entry.backendFriendInfo.username;
    connectionStatus->text = IsAvailableToJoin() ? "In Room: " + state.room
                             : state.isOnline    ? "ONLINE"
                                                 : "OFFLINE";
    const bool isOnline = entry.status != OFFLINE;
    connectionStatus->color = statusIcon->color = isOnline ? onlineStatusColor : offlineStatusColor;
    backendUsername->color = isOnline ? onlineTextColor : offlineTextColor;
}

void MultiplayerRoomList::SetMultiplayerOn(bool isOn) {
    // Keep shows noRoomsMessage for an empty list, so the message has to be hidden after this
    // call.
    Keep({});
    multiplayerOffMessage->SetActive(!isOn);
    noRoomsMessage->SetActive(false);
}

void MultiplayerRoomList::PopulateWithBackendFriends(const std::vector<backend::Friend>& friends,
                                                     const std::vector<FriendPresence>& states) {
    std::vector<Row> rows;
    for (const backend::Friend& person : friends) {
        const auto state = std::ranges::find(states, person.playerId, &FriendPresence::playerId);
        // A friend without a presence gets no row, and Keep removes one he had before.
        if (state != states.end()) rows.emplace_back(RowFor(person))->UpdateStatus(*state);
    }
    Keep(InShowingOrder(rows));
}

std::vector<MultiplayerRoomList::Row> MultiplayerRoomList::InShowingOrder(
    const std::vector<Row>& rows) {
    // Each friend who is out and about is lifted to the top in turn, so that of two in rooms the
    // one further down the friends list ends up higher; those who are offline keep their order.
    using enum FriendOnlineStatus;
    std::vector<Row> ordered;
    // Friends A in a room, B online, C in a room, D offline and E online come out as C, A, E, B,
    // D.
    for (const FriendOnlineStatus status : {ONLINE_IN_GAME, ONLINE}) {
        for (const Row& row : std::views::reverse(rows)) {
            if (row->entry.status == status) ordered.push_back(row);
        }
    }
    for (const Row& row : rows) {
        if (row->entry.status == OFFLINE) ordered.push_back(row);
    }
    return ordered;
}

MultiplayerRoomList::Row MultiplayerRoomList::RowFor(const backend::Friend& person) {
    for (const Row& row : roomEntries) {
        if (row->entry.backendFriendInfo.playerId == person.playerId) return row;
    }
    // The new row is not in roomEntries until Keep receives it; a caller that dropped it would
    // leave its node in the grid.
    Node& node = grid->GetNode().AddChild("0" + person.username + "RoomEntry", roomEntryTemplate);
    const Row row = node.GetComponentInChildren<MultiplayerRoomEntryObject>();
    row->entry.backendFriendInfo = person;
    row->highlighter->SetActive(false);
    row->GetComponent<UIButton>()->onClick.Subscribe(this, [this, row] { SelectRoomEntry(row); });
    return row;
}

void MultiplayerRoomList::SelectRoomEntry(const Row& row) {
    selectedRoomEntry = row;
    for (const Row& other : roomEntries) other->highlighter->SetActive(other == row);
}

void MultiplayerRoomList::Keep(std::vector<Row> rows) {
    for (const Row& row : roomEntries) {
        // The row component sits below the node that RowFor added to the grid, so it is the parent
        // that is destroyed, and ordered further down.
        if (std::ranges::count(rows, row) == 0) row->GetNode().Parent()->DestroyNow();
    }
    roomEntries = std::move(rows);
    for (int i = 0; i < std::ssize(roomEntries); ++i)
        roomEntries[i]->GetNode().Parent()->SetSiblingIndex(i);
    grid->Reposition();
    noRoomsMessage->SetActive(roomEntries.empty());
}

void MultiplayerRoomList::RemoveRoomEntry() {
    if (!selectedRoomEntry) return;
    // Comes before Keep, which destroys the row that this entry is read from.
    FriendManager::Instance()->RemoveFriend(selectedRoomEntry->entry.backendFriendInfo);
    // A copy is needed because Keep compares the new list with roomEntries; a row erased there
    // directly would never be found and destroyed.
    std::vector<Row> others = roomEntries;
    std::erase(others, selectedRoomEntry);
    Keep(std::move(others));
}

}  // namespace quib
