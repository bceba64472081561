/// One connection to the relay. It knows the messages, but not what they mean.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "protocol/relay_messages.h"

namespace quib {

class RelayConnection {
public:
    enum class Status { Connecting, Connected, Closed };

    /// May block while it looks the host up.
    RelayConnection(const std::string& host, int port);
    /// Says goodbye.
    ~RelayConnection();

    Status GetStatus() const { return status; }
    /// Why the relay closed the connection; None when it just fell silent.
    relay::DropReason Reason() const { return reason; }

    /// Only while connected. Messages leave with the next Flush or Receive.
    void Send(const relay::Message& message);
    void SendBytes(const Bytes& packet);
    void Flush();
    /// The next message that has arrived. Calling this is what keeps the connection going.
    std::optional<relay::Message> Receive();

private:
    struct Transport;

    std::unique_ptr<Transport> transport;
    Status status = Status::Connecting;
    relay::DropReason reason = relay::DropReason::None;
};

}  // namespace quib
