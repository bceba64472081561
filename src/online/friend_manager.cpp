/*
 * Keeps the player's friends by asking two services in turn: the backend for the list, then the
 * relay for where those friends are. Connecting to the master starts a loop around
 * GetFriendsBackend, whose answer replaces backendFriendList and sends its ids on to the relay.
 * The relay's reply then goes to the menu together with that list. Adding or removing a friend
 * doesn't touch the list itself but fetches it again on success.
 */
#include "online/friend_manager.h"

#include "multiplayer/menu/multiplayer_add_room.h"
#include "multiplayer/menu/multiplayer_main.h"
#include "multiplayer/menu/multiplayer_room_list.h"
#include "platform/backend.h"
#include "platform/log.h"

namespace quib {
namespace {

constexpr float kCheckInterval = 5;  ///< Seconds.

MultiplayerMain& Menu() {
    return *MultiplayerMain::Instance();
}

bool IsMenuInSight() {
    return Menu().thisPlayerId->GetNode().IsActiveInHierarchy();
}

void DisplayBackendError(const backend::Error& error) {
    Menu().addRoom->ShowError(error.message);
    Log::Error("{}", error.Report());
}

}  // namespace

void FriendManager::Awake() {
    Realtime::OnConnectedToMaster.Subscribe(this, [this] {
        // An earlier loop may still be waiting for the menu to show; without the stop, two would
        // ask side by side.
        checking.Stop();
        checking = StartRoutine(KeepCheckingFriendsIE());
    });
    Realtime::OnFriendListUpdate.Subscribe(this, [this](const std::vector<FriendPresence>& states) {
        Menu().roomList->PopulateWithBackendFriends(backendFriendList, states);
    });
}

Routine FriendManager::KeepCheckingFriendsIE() {
    while (Realtime::IsConnected() && !Realtime::InRoom()) {
        GetFriendsBackend();
        co_await Seconds(kCheckInterval);
        // A hidden menu holds the loop here, and the connection and room are checked again before
        // the next request.
        co_await Until(IsMenuInSight);
    }
}

bool FriendManager::IsFriend(const std::string& playerId) const {
    return std::ranges::count(backendFriendList, playerId, &backend::Friend::playerId) > 0;
}

void FriendManager::AddFriend(std::string username) {
    const auto onSuccess = [this](const backend::Done&) {
        Log::Info("Friend added successfully!");
        GetFriendsBackend();
    };
    Backend::Send(this, backend::AddFriend{std::move(username)}, onSuccess, DisplayBackendError);
}

void FriendManager::RemoveFriend(const backend::Friend& person) {
    Backend::Send(
        this, backend::RemoveFriend{person.playerId},
        [this](const backend::Done&) { GetFriendsBackend(); }, DisplayBackendError);
}

void FriendManager::GetFriendsBackend() {
    if (!IsMenuInSight()) return;
    Backend::Send(this, backend::GetFriends{},
                  std::bind_front(&FriendManager::GetBackendFriendsSuccess, this),
                  DisplayBackendError);
}

void FriendManager::GetBackendFriendsSuccess(const backend::FriendList& result) {
    backendFriendList = result.friends;
    // The state may have changed while the backend was answering. IsFriend still gets the new
    // list, but the relay isn't asked.
    if (Realtime::State() != ClientState::ConnectedToMaster) return;
    std::vector<std::string> ids;
    ids.reserve(backendFriendList.size());
    for (const backend::Friend& person : backendFriendList) ids.push_back(person.playerId);
    // Also with no friends, so that the list hears of that.
    Realtime::FindFriends(std::move(ids));
}

}  // namespace quib
