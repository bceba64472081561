/*
 * Carries relay messages over a single ENet peer. Nothing moves by itself: connecting, receiving
 * and noticing a lost peer all happen inside Receive, which has to be called regularly. The status
 * guards each use of the peer, because a connection that could not be started has none.
 */
#include "platform/net/relay_connection.h"

#include "protocol/enet_packets.h"

namespace quib {

struct RelayConnection::Transport {
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{
        enet_host_create(nullptr, 1, relay::kChannelCount, 0, 0), &enet_host_destroy};
    ENetPeer* peer = nullptr;
};

RelayConnection::RelayConnection(const std::string& host, int port)
    : transport(std::make_unique<Transport>()) {
    ENetAddress address{0, static_cast<uint16_t>(port)};
    if (transport->host && enet_address_set_host(&address, host.c_str()) == 0) {
        transport->peer =
            enet_host_connect(transport->host.get(), &address, relay::kChannelCount, 0);
    }
    if (transport->peer) {
        // Unanswered reliable packets end the connection after 5 seconds at the latest, or from 3
        // seconds on once ENet's default retry limit is reached.
        enet_peer_timeout(transport->peer, 0, 3'000, 5'000);
    } else {
        // A failed start shows as a closed status with no reason, not as an exception.
        status = Status::Closed;
    }
}

RelayConnection::~RelayConnection() {
    if (status == Status::Closed) return;
    // Queued messages must leave first, because disconnecting at once discards them.
    Flush();
    enet_peer_disconnect_now(transport->peer, 0);
}

void RelayConnection::Send(const relay::Message& message) {
    if (status == Status::Connected) relay::SendMessage(*transport->peer, message);
}

void RelayConnection::SendBytes(const Bytes& packet) {
    if (status == Status::Connected)
        relay::SendBytes(*transport->peer, relay::kReliableChannel, packet);
}

void RelayConnection::Flush() {
    if (status != Status::Closed) enet_host_flush(transport->host.get());
}

std::optional<relay::Message> RelayConnection::Receive() {
    ENetEvent event;
    while (status != Status::Closed && enet_host_service(transport->host.get(), &event, 0) > 0) {
        const relay::OwnedPacket packet(event.packet);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            relay::TunePeer(*event.peer);
            status = Status::Connected;
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            status = Status::Closed;
            // The number comes from the side that disconnected. ENet gives 0 when the peer timed
            // out.
            reason = static_cast<relay::DropReason>(event.data);
        } else if (auto message = relay::Decode({packet->data, packet->dataLength})) {
            // Returns after one message and leaves later events for the next call. Packets that do
            // not decode are passed over.
            return message;
        }
    }
    return std::nullopt;
}

}  // namespace quib
