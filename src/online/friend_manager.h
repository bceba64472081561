/// The player's friends. The backend keeps the list and the relay knows where each of them is;
/// while the multiplayer menu is connected and in sight, both are asked every few seconds.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/singleton.h"
#include "protocol/backend_messages.h"

namespace quib {

class FriendManager : public Singleton<FriendManager> {
public:
    std::vector<backend::Friend> backendFriendList;

    bool IsFriend(const std::string& playerId) const;
    void AddFriend(std::string username);
    void RemoveFriend(const backend::Friend& person);
    void GetFriendsBackend();

    void Awake() override;

private:
    Routine KeepCheckingFriendsIE();
    void GetBackendFriendsSuccess(const backend::FriendList& result);

    RoutineHandle checking;
};

}  // namespace quib
