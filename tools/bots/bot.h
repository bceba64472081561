/// A player without a game, for tests and benchmarks: it speaks to a server as the game would, but
/// its calls block.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/http.h"
#include "platform/net/relay_connection.h"
#include "protocol/backend_messages.h"
#include "protocol/server_address.h"

namespace quib {

class Bot {
public:
    backend::Login login;
    std::unique_ptr<RelayConnection> relay;

    /// Signs in as a new device with a new account.
    explicit Bot(ServerAddress address);
    /// Signs in as this device, with its account, or a new one when it has none.
    Bot(ServerAddress address, const std::string& deviceId);

    /// Throws when the server refuses.
    template <class Request>
    Request::Result Ask(const Request& request) {
        const HttpResponse response = Post(Request::kName, backend::ToJson(request));
        if (!response.error.empty()) throw std::runtime_error(response.error + " " + response.body);
        return backend::FromJson<typename Request::Result>(response.body).value();
    }

    /// Gives this bot a user name when it has none yet, and returns it.
    std::string Name();
    /// Makes the two friends on both sides, which is what they need to see and join each other.
    void Befriend(Bot& other);

    /// Connects to the relay and says hello with this token, without waiting for the answer.
    void Knock(const backend::RoomToken& token);
    /// Gets admitted to the relay, and returns the name that it has there.
    std::string GoOnline();
    /// Joins the room, which is created when `maxPlayers` is above 0.
    relay::Joined Join(const std::string& room, int maxPlayers = 0);

    /// Skips to the next message of this kind; nothing when the connection ends or stays silent.
    template <class Message>
    std::optional<Message> Await() {
        while (const std::optional<relay::Message> message = Next()) {
            if (const Message* wanted = std::get_if<Message>(&*message)) return *wanted;
        }
        return std::nullopt;
    }
    std::optional<relay::Message> Next();

private:
    HttpResponse Post(const std::string& operation, std::string json);

    ServerAddress address;
    HttpConnection http;
};

}  // namespace quib
