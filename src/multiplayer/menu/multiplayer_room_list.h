/// The player's friends, one row each: first those in a room, then those online, each with the
/// later in the friends list higher, then the others in the order of that list.
#pragma once

#include <vector>

#include "multiplayer/multiplayer_room_entry.h"
#include "platform/color.h"
#include "platform/realtime.h"
#include "platform/scene/node.h"

namespace quib {

class UIGrid;
class UILabel;
class UIWidget;

/// One row, on the node of its button.
class MultiplayerRoomEntryObject final : public Component {
public:
    Handle<UILabel> backendUsername;
    Handle<UILabel> connectionStatus;
    Handle<UIWidget> statusIcon;
    Handle<Node> highlighter;  ///< Shown on the selected row.
    Color onlineStatusColor;
    Color offlineStatusColor;
    Color onlineTextColor;  ///< Of the user name, while he is online or in a room.
    Color offlineTextColor;

    MultiplayerRoomEntry entry;

    bool IsAvailableToJoin() const { return entry.status == FriendOnlineStatus::ONLINE_IN_GAME; }
    void UpdateStatus(const FriendPresence& state);
};

class MultiplayerRoomList final : public Component {
public:
    Prefab roomEntryTemplate;
    Handle<UIGrid> grid;
    Handle<Node> noRoomsMessage;
    Handle<Node> multiplayerOffMessage;

    Handle<MultiplayerRoomEntryObject> selectedRoomEntry;

    /// Either way the list starts empty.
    void SetMultiplayerOn(bool isOn);
    /// Rows last, and keep their selection, for as long as their friend is in both lists.
    void PopulateWithBackendFriends(const std::vector<backend::Friend>& friends,
                                    const std::vector<FriendPresence>& states);
    /// Ends the friendship with the selected friend.
    void RemoveRoomEntry();

private:
    using Row = Handle<MultiplayerRoomEntryObject>;

    Row RowFor(const backend::Friend& person);
    /// Friends in rooms first, then those online, then those offline.
    static std::vector<Row> InShowingOrder(const std::vector<Row>& rows);
    void SelectRoomEntry(const Row& row);
    /// Makes these the only rows.
    void Keep(std::vector<Row> rows);

    std::vector<Row> roomEntries;
};

}  // namespace quib
