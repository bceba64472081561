#include "bots/forgery.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include "protocol/relay_messages.h"

namespace quib {
namespace {

/// The transport's request to connect: a header for no peer yet, with the time it was sent, and
/// one reliable command that asks for the connection, both in network order.
std::array<uint8_t, 52> ConnectRequest(uint32_t connectId) {
    constexpr uint16_t kNoPeerWithTime = 0xFFF | 0x8000;
    constexpr uint8_t kConnectToAcknowledge = 2 | 0x80;
    const uint32_t fields[] = {1400, 32768, relay::kChannelCount, 0, 0, 5000, 2, 2, connectId, 0};
    std::array<uint8_t, 52> datagram{};
    size_t at = 0;
    const auto put = [&](uint32_t value, int bytes) {
        for (int byte = bytes - 1; byte >= 0; --byte) datagram[at++] = value >> (8 * byte);
    };
    put(kNoPeerWithTime, 2);
    put(0, 2);
    put(kConnectToAcknowledge, 1);
    put(0xFF, 1);    // No channel.
    put(1, 2);       // Its sequence number.
    put(0, 2);       // The sender's own number for the peer.
    put(0xFFFF, 2);  // No sessions yet.
    for (const uint32_t field : fields) put(field, 4);
    return datagram;
}

}  // namespace

void SendUnconfirmedConnects(int relayPort, int addresses, int each) {
    const sockaddr_in relayAt{AF_INET, htons(relayPort), {htonl(INADDR_LOOPBACK)}};
    for (int address = 1; address <= addresses; ++address) {
        const int forger = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from{AF_INET, 0, {}};
        inet_pton(AF_INET, fmt::format("127.0.{}.{}", 1 + address / 250, address % 250 + 1).c_str(),
                  &from.sin_addr);
        if (bind(forger, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
            close(forger);
            throw std::runtime_error("cannot send from another loopback address");
        }
        for (int request = 0; request < each; ++request) {
            const std::array<uint8_t, 52> datagram = ConnectRequest(address << 16 | request);
            sendto(forger, datagram.data(), datagram.size(), 0,
                   reinterpret_cast<const sockaddr*>(&relayAt), sizeof relayAt);
        }
        close(forger);
    }
}

}  // namespace quib
