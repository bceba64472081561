/// One friend in the list of rooms, and where that friend is.
#pragma once

#include <string>

#include "protocol/backend_messages.h"

namespace quib {

enum class FriendOnlineStatus { OFFLINE, ONLINE, ONLINE_IN_GAME };

struct MultiplayerRoomEntry {
    backend::Friend backendFriendInfo;
    FriendOnlineStatus status = FriendOnlineStatus::OFFLINE;
    FriendOnlineStatus lastStatus = FriendOnlineStatus::OFFLINE;
    std::string currentRoomId;
    std::string currentRoomName;
};

}  // namespace quib
