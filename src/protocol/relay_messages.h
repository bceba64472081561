/// The messages between a player and the relay. A packet is one byte, the message's place in the
/// `Message` list, followed by its fields as bytes.h lays them out. docs/server.md has the rules.
#pragma once

#include <optional>
#include <variant>

#include "protocol/bytes.h"

namespace quib::relay {

inline constexpr uint16_t kVersion = 1;
inline constexpr int kMaxPlayers = 16;
inline constexpr size_t kMaxPacketBytes = 2048;
/// A player numbers his views from his actor number times this.
inline constexpr int32_t kViewsPerActor = 1000;

/// State goes unreliably, as the next one is never far; everything else arrives, and in order.
enum Channel : uint8_t { kReliableChannel, kStateChannel, kChannelCount };

/// Sent with the transport's disconnection.
enum class DropReason : uint32_t {
    None,
    BadToken,
    BadVersion,
    Misbehaved,
    SignedInElsewhere,
    ServerStopped
};

using Properties = std::map<std::string, std::string>;

struct Player {
    int32_t actor = 0;  ///< From 1 in each room; a leaver's number goes to a later newcomer.
    std::string playerId;
    std::string nickname;  ///< The account's user name.
    auto Fields() { return std::tie(actor, playerId, nickname); }
};

struct Presence {
    std::string playerId;
    bool isOnline = false;
    std::string room;  ///< Empty outside a room.
    auto Fields() { return std::tie(playerId, isOnline, room); }
};

// From a player.

struct Hello {
    uint16_t version = kVersion;
    std::string playerId;
    std::string token;
    auto Fields() { return std::tie(version, playerId, token); }
};

struct Join {
    std::string room;
    uint8_t maxPlayers = 0;  ///< Of the room to create when there is none; 0 to create nothing.
    Properties properties;
    auto Fields() { return std::tie(room, maxPlayers, properties); }
};

struct FindFriends {
    std::vector<std::string> playerIds;
    auto Fields() { return std::tie(playerIds); }
};

// From the relay.

struct Welcome {
    std::string nickname;
    auto Fields() { return std::tie(nickname); }
};

struct Joined {
    std::string room;
    uint8_t maxPlayers = 0;
    int32_t actor = 0;
    std::vector<Player> players;  ///< In the order in which they came. The first is the master.
    Properties properties;
    auto Fields() { return std::tie(room, maxPlayers, actor, players, properties); }
};

struct JoinRefused {
    enum class Reason : uint8_t { NoSuchRoom, RoomFull, NotAllowed };
    Reason reason = Reason::NotAllowed;
    auto Fields() { return std::tie(reason); }
};

struct PlayerEntered {
    Player player;
    auto Fields() { return std::tie(player); }
};

struct PlayerLeft {
    int32_t actor = 0;
    auto Fields() { return std::tie(actor); }
};

struct FriendsFound {
    std::vector<Presence> friends;
    auto Fields() { return std::tie(friends); }
};

// In both directions.

/// The relay sends it back with its own time filled in. Times are milliseconds and wrap around.
struct Ping {
    uint32_t clientTime = 0;
    uint32_t serverTime = 0;
    auto Fields() { return std::tie(clientTime, serverTime); }
};

/// The relay sends it back when the player is out of the room.
struct Leave {};

struct SetProperties {
    Properties properties;
    auto Fields() { return std::tie(properties); }
};

struct Spawn {
    int32_t view = 0;
    int32_t owner = 0;          ///< Stamped by the relay.
    bool isRoomObject = false;  ///< Stays when its owner leaves, and may change hands.
    std::string path;
    std::tuple<float, float, float> position;
    std::tuple<float, float, float> eulerAngles;
    auto Fields() { return std::tie(view, owner, isRoomObject, path, position, eulerAngles); }
};

struct Despawn {
    int32_t view = 0;
    auto Fields() { return std::tie(view); }
};

struct Transfer {
    int32_t view = 0;
    int32_t owner = 0;
    auto Fields() { return std::tie(view, owner); }
};

struct Call {
    int32_t view = 0;
    int32_t sender = 0;  ///< Stamped by the relay.
    int32_t target = 0;  ///< An actor, or 0 for all others.
    std::string name;
    Bytes arguments;
    auto Fields() { return std::tie(view, sender, target, name, arguments); }
};

/// Its sender is the view's owner; the relay passes on no other's.
struct State {
    int32_t view = 0;
    uint32_t serverTime = 0;
    Bytes payload;
    auto Fields() { return std::tie(view, serverTime, payload); }
};

using Message =
    std::variant<Hello, Join, FindFriends, Welcome, Joined, JoinRefused, PlayerEntered, PlayerLeft,
                 FriendsFound, Ping, Leave, SetProperties, Spawn, Despawn, Transfer, Call, State>;

Bytes Encode(const Message& message);
/// Gives nothing unless the bytes are exactly one message.
std::optional<Message> Decode(std::span<const uint8_t> packet);
Channel ChannelOf(const Message& message);
/// The steady clock in milliseconds, as messages carry it.
uint32_t ClockMilliseconds();

}  // namespace quib::relay
