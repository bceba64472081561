/*
 * Turns relay messages into packets and back. The first byte is the index of the alternative in
 * `Message`, so both ends need that list in the same order. Decode turns the reader's exceptions
 * into an empty result.
 */
#include "protocol/relay_messages.h"

#include <chrono>

namespace quib::relay {
namespace {

// Finds the type for a run-time index by trying 0, 1, 2 and so on. There are 17 alternatives, so a
// first byte of 17 or more ends at the throw.
template <size_t Kind = 0>
Message ReadKind(size_t kind, ByteReader& reader) {
    if constexpr (Kind == std::variant_size_v<Message>) {
        throw MalformedBytes();
    } else {
        if (kind == Kind) return reader.Read<std::variant_alternative_t<Kind, Message>>();
        return ReadKind<Kind + 1>(kind, reader);
    }
}

}  // namespace

Bytes Encode(const Message& message) {
    ByteWriter writer;
    writer.Write(static_cast<uint8_t>(message.index()));
    std::visit([&](const auto& body) { writer.Write(body); }, message);
    return std::move(writer.bytes);
}

std::optional<Message> Decode(std::span<const uint8_t> packet) {
    try {
        ByteReader reader(packet);
        Message message = ReadKind(reader.Read<uint8_t>(), reader);
        if (reader.IsAtEnd()) return message;
        return std::nullopt;
    } catch (const MalformedBytes&) {
        return std::nullopt;
    }
}

Channel ChannelOf(const Message& message) {
    return std::holds_alternative<State>(message) ? kStateChannel : kReliableChannel;
}

uint32_t ClockMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeps the low 32 bits, which start again from 0 about every 49.7 days.
    return static_cast<uint32_t>(now / std::chrono::milliseconds(1));
}

}  // namespace quib::relay
