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

Bot::Bot(ServerAddress address) : address(std::move(address)) {
    std::random_device random;
    const std::string deviceId = fmt::format("{:016x}{:016x}", random(), random());
    login = Ask(backend::LoginWithDevice{deviceId, true});
}

HttpResponse Bot::Post(const std::string& operation, std::string json) {
    return http.Perform(
        {address.Url("/v1/" + operation), address.pin, std::move(json), login.token});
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
