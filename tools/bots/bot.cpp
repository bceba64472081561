#include "bots/bot.h"

#include <chrono>
#include <random>
#include <thread>

#include <fmt/core.h>

namespace quib {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;
constexpr auto kPollInterval = 200us;

}  // namespace

Bot::Bot(ServerAddress address)
    : Bot(std::move(address), [] {
          std::random_device random;
          return fmt::format("{:016x}{:016x}", random(), random());
      }()) {}

Bot::Bot(ServerAddress address, const std::string& deviceId) : address(std::move(address)) {
    login = Ask(backend::LoginWithDevice{deviceId, true});
}

HttpResponse Bot::Post(const std::string& operation, std::string json) {
    HttpRequest request{address.Url("/v1/" + operation), address.pin, std::move(json), login.token};
    if (operation == backend::LoginWithEmail::kName) {
        request.seconds += backend::LoginWithEmail::kMaxSeconds;
    }
    return http.Perform(request);
}

std::string Bot::Name() {
    if (login.account.username.empty()) {
        std::random_device random;
        const std::string name = fmt::format("bot{:08x}{:08x}", random(), random());
        login.account = Ask(backend::AddUsernamePassword{name, name + "@example.org", name});
    }
    return login.account.username;
}

void Bot::Befriend(Bot& other) {
    Ask(backend::AddFriend{other.Name()});
    other.Ask(backend::AddFriend{Name()});
}

void Bot::Knock(const backend::RoomToken& token) {
    relay = std::make_unique<RelayConnection>(address.host, token.relayPort);
    while (relay->GetStatus() == RelayConnection::Status::Connecting) {
        relay->Receive();
        std::this_thread::sleep_for(kPollInterval);
    }
    relay->Send(relay::Hello{relay::kVersion, login.playerId, token.token});
}

std::string Bot::GoOnline() {
    Knock(Ask(backend::GetRoomToken{}));
    return Await<relay::Welcome>().value().nickname;
}

relay::Joined Bot::Join(const std::string& room, int maxPlayers) {
    relay->Send(relay::Join{room, static_cast<uint8_t>(maxPlayers)});
    return Await<relay::Joined>().value();
}

std::optional<relay::Message> Bot::Next() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (relay->GetStatus() != RelayConnection::Status::Closed &&
           std::chrono::steady_clock::now() < deadline) {
        if (std::optional<relay::Message> message = relay->Receive()) return message;
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

}  // namespace quib
