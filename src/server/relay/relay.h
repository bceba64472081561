/// The room service on ENet: it admits players by their token, keeps the rooms, and drops whoever
/// sends nonsense or too much. It simulates nothing. All of it runs on one thread of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include <enet/enet.h>

#include "server/relay/room.h"

namespace quib::server {

struct RelayPortTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Relay {
public:
    /// Uses up a token and gives its player's nickname, or nothing for a bad token.
    using Admission = std::function<std::optional<std::string>(std::string_view playerId,
                                                               std::string_view token)>;

    /// The players who have a player on their friend list and whom he has on his.
    using FriendsOf = std::function<std::set<std::string>(std::string_view playerId)>;

    /// Takes the UDP port, or any free one for 0, and throws RelayPortTaken when it cannot.
    /// `connectionsPerAddress` bounds the connections open at once from one network address.
    Relay(const std::string& bindAddress, int port, Admission admit, FriendsOf friendsOf,
          size_t connectionsPerAddress);
    ~Relay();

    int Port() const { return host->address.port; }

private:
    struct Client {
        ENetPeer* peer = nullptr;
        uint32_t connectedAt = 0;
        std::string playerId;  ///< Empty until he is admitted.
        std::string nickname;
        Room* room = nullptr;
        int32_t actor = 0;
        size_t load = 0;  ///< What he has sent lately, in bytes with a charge per packet.
    };

    /// A peer that has asked to connect and not yet confirmed it. Its address may be forged, so it
    /// must never keep a slot from anyone who answers.
    struct HalfOpen {
        uint32_t connectId = 0;
        uint32_t since = 0;  ///< Relay milliseconds.
    };

    void Run(const std::stop_token& stop);
    /// Sees every datagram before ENet does.
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* event);
    /// Makes room for a request to connect when no slot is free, at the cost of the oldest peer
    /// that has not finished connecting. Those from one address beyond its share are refused by
    /// ENet, and the rest give up their slots soon.
    void MakeRoomForConnect();
    /// Notes when each peer began to connect, and forgets those that have finished.
    void ReviewHalfOpen();
    void OnEvent(const ENetEvent& event);
    void OnPacket(Client& client, std::span<const uint8_t> packet);
    void OnSecondPassed();
    void Handle(Client& client, const relay::Hello& hello);
    void Handle(Client& client, const relay::Join& join);
    void Handle(Client& client, const relay::Leave& leave);
    void Handle(Client& client, const relay::FindFriends& query);
    void Handle(Client& client, const relay::Ping& ping);
    template <class Message>
    void Handle(Client& client, const Message& message);
    void LeaveRoom(Client& client);
    void Drop(Client& client, relay::DropReason reason);
    void Forget(Client& client);

    Admission admit;
    FriendsOf friendsOf;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, &enet_host_destroy};
    std::map<ENetPeer*, Client> clients;
    std::map<std::string, Client*> online;  ///< By player id.
    std::map<std::string, Room> rooms;
    std::map<ENetPeer*, HalfOpen> halfOpen;
    std::jthread thread;
};

}  // namespace quib::server
