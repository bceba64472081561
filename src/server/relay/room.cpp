/*
 * Keeps one room's members, properties and objects, and passes on what its members send. Each
 * Handle checks the sender's right through Owns, MaySpawn or Master, changes the state, and sends
 * through the members' outboxes. The master is whoever arrived first of those present; he is
 * worked out when needed, so the role moves on by itself when he leaves.
 */
#include "server/relay/room.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace quib::server {

using namespace relay;

namespace {

// Also the limit for all room objects together.
constexpr int kMaxObjectsPerPlayer = 4;
constexpr size_t kMaxProperties = 8;
// For a key and its value together.
constexpr size_t kMaxPropertyBytes = 64;
constexpr std::string_view kBallPath = "BallNetwork";

bool IsTravelCall(std::string_view name) {
    return name == "LevelChangeRequestOnNetwork" || name == "LevelChangeOnNetwork";
}

/// "Name/Name". Whether the catalogue has such a truck is for each game to say.
bool IsTruckPath(std::string_view path) {
    // "Abc/Abc" gives "Abc" and matches when doubled. Without a slash the whole path is taken, and
    // its doubled form cannot equal it.
    const std::string truck(path.substr(0, path.find('/')));
    return !truck.empty() && truck.size() <= 32 && path == truck + "/" + truck &&
           std::ranges::all_of(truck, [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

Room::Room(std::string name, int maxPlayers, const Properties& firstProperties)
    : name(std::move(name)), maxPlayers(std::min(maxPlayers, kMaxPlayers)) {
    // Properties beyond the limits are refused as a whole, and the room then starts with none.
    Store(firstProperties);
}

bool Room::HasAnyOf(const std::set<std::string>& playerIds) const {
    return std::ranges::any_of(members, [&](const auto& entry) {
        return playerIds.contains(entry.second.player.playerId);
    });
}

int32_t Room::Enter(std::string playerId, std::string nickname, Outbox outbox) {
    const Player player{FreeActor(), std::move(playerId), std::move(nickname)};
    // Sent before the newcomer is a member, so he hears of himself only through Joined.
    TellAll(PlayerEntered{player});
    const Member& newcomer = members[player.actor] = {player, std::move(outbox), arrivals++};

    // Numbers are reused, so their order is not that of arrival: when 1 leaves and his number is
    // free, the next to enter is 1, yet came after 2.
    std::vector<const Member*> byArrival;
    for (const auto& [actor, member] : members) byArrival.push_back(&member);
    std::ranges::sort(byArrival, {}, &Member::arrival);
    Joined joined{name, static_cast<uint8_t>(maxPlayers), player.actor, {}, properties};
    for (const Member* member : byArrival) joined.players.push_back(member->player);
    newcomer.outbox(joined);
    // The stored spawns carry the present owners, so earlier transfers need no replay.
    for (const auto& [view, spawn] : objects) newcomer.outbox(spawn);
    return player.actor;
}

void Room::Remove(int32_t actor) {
    // Erased first, so that Master() below picks from those who stay. It needs at least one
    // member, hence the return for an empty room.
    members.erase(actor);
    if (IsEmpty()) return;
    for (auto object = objects.begin(); object != objects.end();) {
        Spawn& spawn = object->second;
        if (spawn.owner == actor && !spawn.isRoomObject) {
            TellAll(Despawn{spawn.view});
            object = objects.erase(object);
            continue;
        }
        // Room objects outlive their owner and pass to the master; the assignment stores the new
        // owner as it is sent.
        if (spawn.owner == actor) TellAll(Transfer{spawn.view, spawn.owner = Master()});
        ++object;
    }
    TellAll(PlayerLeft{actor});
}

void Room::Handle(int32_t sender, const SetProperties& change) {
    if (sender == Master() && Store(change.properties)) TellAll(change);
}

void Room::Handle(int32_t sender, Spawn spawn) {
    if (!MaySpawn(sender, spawn)) return;
    // Replaces whatever owner the client claimed.
    spawn.owner = sender;
    TellAll(spawn, sender);
    objects.emplace(spawn.view, std::move(spawn));
}

void Room::Handle(int32_t sender, const Despawn& despawn) {
    const auto object = objects.find(despawn.view);
    if (object == objects.end()) return;
    // A room object is the master's to remove, even while another member owns it.
    if (sender != (object->second.isRoomObject ? Master() : object->second.owner)) return;
    objects.erase(object);
    TellAll(despawn, sender);
}

// Any member may hand a room object to any member; players' own objects never change hands. The
// sender is told as well.
void Room::Handle(int32_t, const Transfer& transfer) {
    const auto object = objects.find(transfer.view);
    if (object == objects.end() || !object->second.isRoomObject) return;
    if (!members.contains(transfer.owner) || Owns(transfer.owner, transfer.view)) return;
    object->second.owner = transfer.owner;
    TellAll(transfer);
}

void Room::Handle(int32_t sender, Call call) {
    // Travel calls need the master as well as ownership of the view.
    if (!Owns(sender, call.view) || (IsTravelCall(call.name) && sender != Master())) return;
    call.sender = sender;
    // Actors count from 1, so 0 is free to mean everyone else.
    if (call.target == 0) {
        TellAll(call, sender);
    } else if (call.target != sender && members.contains(call.target)) {
        members.at(call.target).outbox(call);
    }
}

// States are not stored; a newcomer knows an object by its spawn until the next one comes.
void Room::Handle(int32_t sender, const State& state) {
    if (Owns(sender, state.view)) TellAll(state, sender);
}

int32_t Room::Master() const {
    return std::ranges::min_element(members, {},
                                    [](const auto& entry) { return entry.second.arrival; })
        ->first;
}

// A number stays taken while an object spawned under it exists. If 1 spawns the ball and leaves, 2
// owns it but its view is still in 1's range, so the next to enter becomes 3.
int32_t Room::FreeActor() const {
    for (int32_t actor = 1;; ++actor) {
        const bool isTaken =
            members.contains(actor) || std::ranges::any_of(objects, [&](const auto& object) {
                return object.first / kViewsPerActor == actor;
            });
        if (!isTaken) return actor;
    }
}

bool Room::Owns(int32_t actor, int32_t view) const {
    const auto object = objects.find(view);
    return object != objects.end() && object->second.owner == actor;
}

bool Room::MaySpawn(int32_t sender, const Spawn& spawn) const {
    // A player's count includes the room objects he owns: with one ball he may add three trucks.
    const auto alike = std::ranges::count_if(objects, [&](const auto& object) {
        return spawn.isRoomObject ? object.second.isRoomObject : object.second.owner == sender;
    });
    const bool isKnown = spawn.isRoomObject ? spawn.path == kBallPath && sender == Master()
                                            : IsTruckPath(spawn.path);
    // The view must lie in the sender's own range, which keeps two members from choosing the same
    // one.
    return isKnown && alike < kMaxObjectsPerPlayer && spawn.view / kViewsPerActor == sender &&
           !objects.contains(spawn.view);
}

bool Room::Store(const Properties& changes) {
    // Worked out on a copy, so a refused change leaves nothing half done. Replacing one of eight
    // keys passes; a ninth key does not.
    Properties next = properties;
    for (const auto& [key, value] : changes) {
        if (key.size() + value.size() > kMaxPropertyBytes) return false;
        next[key] = value;
    }
    if (next.size() > kMaxProperties) return false;
    properties = std::move(next);
    return true;
}

void Room::TellAll(const Message& message, int32_t except) const {
    for (const auto& [actor, member] : members) {
        if (actor != except) member.outbox(message);
    }
}

}  // namespace quib::server
