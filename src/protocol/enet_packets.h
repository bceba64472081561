/// How relay messages ride on ENet, the same at both ends.
#pragma once

#include <memory>

#include <enet/enet.h>

#include "protocol/relay_messages.h"

namespace quib::relay {

struct PacketDeleter {
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using OwnedPacket = std::unique_ptr<ENetPacket, PacketDeleter>;

inline void TunePeer(ENetPeer& peer) {
    // Patient enough for a game that stalls while it builds a world.
    enet_peer_timeout(&peer, 0, 8'000, 12'000);
    // State is a trickle already, so an uneven round trip is no reason to thin it out.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

inline void SendBytes(ENetPeer& peer, Channel channel, const Bytes& bytes) {
    const uint32_t flags = channel == kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet && enet_peer_send(&peer, channel, packet) != 0) enet_packet_destroy(packet);
}

inline void SendMessage(ENetPeer& peer, const Message& message) {
    SendBytes(peer, ChannelOf(message), Encode(message));
}

}  // namespace quib::relay
