#include "server/relay/relay.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "protocol/enet_packets.h"

namespace quib::server {

using namespace relay;

namespace {

constexpr size_t kMaxClients = 1024;
/// An honest client says Hello as soon as it is connected; a slot held without one is held against
/// the others.
constexpr uint32_t kHelloTimeoutMs = 2000;
/// An honest client confirms a connection within a round trip.
constexpr uint32_t kConfirmTimeoutMs = 2000;
constexpr size_t kMaxFriendsAsked = 100;

/// The relay whose thread this is, for ENet's callback, which carries no context of its own.
thread_local Relay* servedRelay = nullptr;

bool IsHalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
           peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
}

/// A request to connect is addressed to no peer yet.
bool IsConnectRequest(const ENetHost& host) {
    if (host.receivedDataLength < sizeof(ENetProtocolHeader)) return false;
    uint16_t peerId = 0;
    std::memcpy(&peerId, host.receivedData, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId) &
             ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    return peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

// An honest player's load is about 10,000 a second; the rest is room for bursts after a stall.
constexpr size_t kLoadPerPacket = 150;
constexpr size_t kLoadDrainedPerSecond = 40'000;
constexpr size_t kMaxLoad = 160'000;

}  // namespace

Relay::Relay(const std::string& bindAddress, int port, Admission admit, FriendsOf friendsOf,
             size_t connectionsPerAddress)
    : admit(std::move(admit)), friendsOf(std::move(friendsOf)) {
    ENetAddress address{ENET_HOST_ANY, static_cast<uint16_t>(port)};
    if (enet_address_set_host(&address, bindAddress.c_str()) == 0) {
        host.reset(enet_host_create(&address, kMaxClients, kChannelCount, 0, 0));
    }
    if (!host) throw RelayPortTaken(fmt::format("cannot listen on UDP port {}", port));
    host->maximumPacketSize = 2 * kMaxPacketBytes;
    host->maximumWaitingData = kMaxLoad;
    // Or one address could take every slot, and keep the players out. ENet ignores the connection
    // requests beyond it, so they take no slot even while they are being set up.
    host->duplicatePeers = connectionsPerAddress;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    host->intercept = &Relay::Intercept;
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Relay::~Relay() {
    thread = {};
    for (const auto& [peer, client] : clients) {
        enet_peer_disconnect_now(peer, static_cast<uint32_t>(DropReason::ServerStopped));
    }
}

void Relay::Run(const std::stop_token& stop) {
    servedRelay = this;
    uint32_t secondBegan = ClockMilliseconds();
    while (!stop.stop_requested()) {
        ENetEvent event;
        if (enet_host_service(host.get(), &event, 20) > 0) OnEvent(event);
        if (ClockMilliseconds() - secondBegan >= 1000) {
            secondBegan += 1000;
            OnSecondPassed();
        }
    }
}

int ENET_CALLBACK Relay::Intercept(ENetHost* host, ENetEvent*) {
    if (servedRelay && IsConnectRequest(*host)) servedRelay->MakeRoomForConnect();
    return 0;
}

void Relay::MakeRoomForConnect() {
    const auto isFree = [](const ENetPeer& peer) {
        return peer.state == ENET_PEER_STATE_DISCONNECTED;
    };
    if (std::any_of(host->peers, host->peers + host->peerCount, isFree)) return;
    ReviewHalfOpen();
    // Relay milliseconds wrap round, so the older is the one that the other is ahead of.
    const auto oldest = std::ranges::min_element(halfOpen, [](const auto& one, const auto& other) {
        return other.second.since - one.second.since < (1u << 31) &&
               one.second.since != other.second.since;
    });
    if (oldest == halfOpen.end()) return;
    ENetPeer* const peer = oldest->first;
    halfOpen.erase(oldest);
    enet_peer_reset(peer);
}

void Relay::ReviewHalfOpen() {
    const uint32_t now = ClockMilliseconds();
    std::erase_if(halfOpen, [](const auto& entry) {
        return !IsHalfOpen(*entry.first) || entry.first->connectID != entry.second.connectId;
    });
    for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer) {
        if (IsHalfOpen(*peer)) halfOpen.try_emplace(peer, peer->connectID, now);
    }
}

void Relay::OnEvent(const ENetEvent& event) {
    const OwnedPacket packet(event.packet);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        TunePeer(*event.peer);
        clients[event.peer] = {event.peer, ClockMilliseconds()};
        return;
    }
    const auto found = clients.find(event.peer);
    if (found == clients.end()) return;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Forget(found->second);
    try {
        OnPacket(found->second, {packet->data, packet->dataLength});
    } catch (const std::exception& error) {
        fmt::print(stderr, "relay: {}\n", error.what());
    }
}

void Relay::OnPacket(Client& client, std::span<const uint8_t> packet) {
    client.load += packet.size() + kLoadPerPacket;
    const std::optional<Message> message = Decode(packet);
    if (!message || packet.size() > kMaxPacketBytes || client.load > kMaxLoad ||
        std::holds_alternative<Hello>(*message) != client.playerId.empty()) {
        return Drop(client, DropReason::Misbehaved);
    }
    std::visit([&](const auto& body) { Handle(client, body); }, *message);
}

void Relay::OnSecondPassed() {
    ReviewHalfOpen();
    for (auto next = halfOpen.begin(); next != halfOpen.end();) {
        const auto [peer, since] = *next++;
        if (ClockMilliseconds() - since.since > kConfirmTimeoutMs) {
            halfOpen.erase(peer);
            enet_peer_reset(peer);
        }
    }
    for (auto next = clients.begin(); next != clients.end();) {
        Client& client = next++->second;
        client.load -= std::min(client.load, kLoadDrainedPerSecond);
        if (client.playerId.empty() && ClockMilliseconds() - client.connectedAt > kHelloTimeoutMs) {
            Drop(client, DropReason::BadToken);
        }
    }
}

void Relay::Handle(Client& client, const Hello& hello) {
    if (hello.version != kVersion) return Drop(client, DropReason::BadVersion);
    const std::optional<std::string> nickname = admit(hello.playerId, hello.token);
    if (!nickname) return Drop(client, DropReason::BadToken);

    if (const auto earlier = online.find(hello.playerId); earlier != online.end()) {
        Drop(*earlier->second, DropReason::SignedInElsewhere);
    }
    client.playerId = hello.playerId;
    client.nickname = *nickname;
    online[client.playerId] = &client;
    SendMessage(*client.peer, Welcome{*nickname});
}

void Relay::Handle(Client& client, const Join& join) {
    using enum JoinRefused::Reason;
    const auto refuse = [&](auto reason) { SendMessage(*client.peer, JoinRefused{reason}); };
    if (client.room) return refuse(NotAllowed);
    if (!rooms.contains(join.room)) {
        if (join.maxPlayers == 0) return refuse(NoSuchRoom);
        // Friends look for a player's room under his name, so nobody else may take that.
        if (join.room != client.nickname) return refuse(NotAllowed);
        rooms.try_emplace(join.room, join.room, join.maxPlayers, join.properties);
    }
    Room& room = rooms.at(join.room);
    // A room is open to the friends of those in it, whom they have on their lists too.
    if (join.room != client.nickname && !room.HasAnyOf(friendsOf(client.playerId))) {
        return refuse(NotAllowed);
    }
    if (room.IsFull()) return refuse(RoomFull);
    client.room = &room;
    client.actor =
        room.Enter(client.playerId, client.nickname,
                   [peer = client.peer](const Message& message) { SendMessage(*peer, message); });
}

void Relay::Handle(Client& client, const Leave& leave) {
    LeaveRoom(client);
    SendMessage(*client.peer, leave);
}

void Relay::Handle(Client& client, const FindFriends& query) {
    if (query.playerIds.size() > kMaxFriendsAsked) return Drop(client, DropReason::Misbehaved);
    // Only a friend who has the asker on his list too, or who shares his room, may be seen; the
    // others are told nothing, which reads as someone offline.
    const std::set<std::string> friends = friendsOf(client.playerId);
    const auto maySee = [&](const std::string& playerId) {
        return friends.contains(playerId) || (client.room && client.room->HasAnyOf({playerId}));
    };
    FriendsFound answer;
    for (const std::string& playerId : query.playerIds) {
        const auto found = maySee(playerId) ? online.find(playerId) : online.end();
        const Room* room = found == online.end() ? nullptr : found->second->room;
        answer.friends.push_back({playerId, found != online.end(), room ? room->Name() : ""});
    }
    SendMessage(*client.peer, answer);
}

void Relay::Handle(Client& client, const Ping& ping) {
    SendMessage(*client.peer, Ping{ping.clientTime, ClockMilliseconds()});
}

/// The rest is either the room's business, or a message that only the relay may send.
template <class Message>
void Relay::Handle(Client& client, const Message& message) {
    if constexpr (requires { client.room->Handle(client.actor, message); }) {
        if (client.room) client.room->Handle(client.actor, message);
    } else {
        Drop(client, DropReason::Misbehaved);
    }
}

void Relay::LeaveRoom(Client& client) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->Remove(client.actor);
    if (room->IsEmpty()) rooms.erase(rooms.find(room->Name()));
}

void Relay::Drop(Client& client, DropReason reason) {
    enet_peer_disconnect(client.peer, static_cast<uint32_t>(reason));
    Forget(client);
}

void Relay::Forget(Client& client) {
    LeaveRoom(client);
    online.erase(client.playerId);
    clients.erase(clients.find(client.peer));
}

}  // namespace quib::server
