/// One room: its members, its properties and its network objects, and the rules of who may do what.
/// The member who has been there longest is the master, and the members are listed to newcomers in
/// the order in which they came. An actor number is given back when its member leaves, so a room
/// that people come and go from for ever never runs out of them.
///
/// A message that breaks a rule is ignored rather than punished, because an honest one may cross a
/// change of master or owner on its way.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "protocol/relay_messages.h"

namespace quib::server {

class Room {
public:
    using Outbox = std::function<void(const relay::Message&)>;

    Room(std::string name, int maxPlayers, const relay::Properties& firstProperties);

    const std::string& Name() const { return name; }
    bool IsEmpty() const { return members.empty(); }
    bool IsFull() const { return std::ssize(members) >= maxPlayers; }
    /// Whether any of these players is in the room.
    bool HasAnyOf(const std::set<std::string>& playerIds) const;

    /// Shows the newcomer the room with its objects, and returns his actor number.
    int32_t Enter(std::string playerId, std::string nickname, Outbox outbox);
    void Remove(int32_t actor);

    void Handle(int32_t sender, const relay::SetProperties& change);
    void Handle(int32_t sender, relay::Spawn spawn);
    void Handle(int32_t sender, const relay::Despawn& despawn);
    void Handle(int32_t sender, const relay::Transfer& transfer);
    void Handle(int32_t sender, relay::Call call);
    void Handle(int32_t sender, const relay::State& state);

private:
    struct Member {
        relay::Player player;
        Outbox outbox;
        uint64_t arrival = 0;  ///< How many came before him.
    };

    int32_t Master() const;
    /// The lowest number that neither a member nor the views of a remaining object use.
    int32_t FreeActor() const;
    bool Owns(int32_t actor, int32_t view) const;
    bool MaySpawn(int32_t sender, const relay::Spawn& spawn) const;
    bool Store(const relay::Properties& changes);
    void TellAll(const relay::Message& message, int32_t except = 0) const;

    std::string name;
    int maxPlayers;
    relay::Properties properties;
    std::map<int32_t, Member> members;        ///< By actor number.
    std::map<int32_t, relay::Spawn> objects;  ///< By view.
    uint64_t arrivals = 0;                    ///< Members who have entered so far.
};

}  // namespace quib::server
