/*
 * Handles joining and leaving rooms, the players in them and the objects shared there. The map of
 * views ties it together: Create enters each spawned view by its id, incoming calls, states and
 * transfers look it up there, and Destroy, Despawn and ForgetRoom take it out. Our own spawns and
 * removals take effect here at once, whereas ownership and room properties change only when a
 * message about them arrives.
 */
#include "platform/net/relay_connection.h"
#include "platform/realtime.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace quib {

using namespace relay;

namespace {

/// Older state says little about where the object is now.
constexpr float kMaxLagSeconds = 1;

std::string MessageOf(JoinRefused::Reason reason) {
    switch (reason) {
        case JoinRefused::Reason::NoSuchRoom: return "That room does not exist any more.";
        case JoinRefused::Reason::RoomFull: return "That room is full.";
        default: return "You cannot join that room.";
    }
}

}  // namespace

const Realtime::Room* Realtime::CurrentRoom() {
    return instance->room ? &*instance->room : nullptr;
}

// The result points into the room's list, so it is good only until a player is added or removed.
const RoomPlayer* Realtime::FindPlayer(int actor) {
    if (!CurrentRoom()) return nullptr;
    const std::vector<RoomPlayer>& players = CurrentRoom()->players;
    const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
    return found == players.end() ? nullptr : &*found;
}

int Realtime::LocalActor() {
    return instance->localActor;
}

// The first player in the list is the master, so the list's order matters. 0 means that there is
// none.
int Realtime::MasterActor() {
    const Room* current = CurrentRoom();
    return current && !current->players.empty() ? current->players.front().actor : 0;
}

void Realtime::JoinOrCreateRoom(std::string name, int maxPlayers, RoomProperties properties) {
    if (State() != ClientState::ConnectedToMaster) return;
    instance->state = ClientState::Joining;
    // Clamped before it is narrowed to 8 bits, where 300 would otherwise turn into 44.
    const auto seats = static_cast<uint8_t>(std::clamp(maxPlayers, 0, kMaxPlayers));
    instance->connection->Send(Join{std::move(name), seats, std::move(properties)});
}

void Realtime::LeaveRoom() {
    if (!InRoom()) return;
    // Sent before the state changes, since SendInRoom drops messages outside a room. The room
    // itself is kept until the relay's own Leave arrives.
    SendInRoom(Leave{});
    instance->state = ClientState::Leaving;
}

void Realtime::SetRoomProperties(RoomProperties changes) {
    SendInRoom(SetProperties{std::move(changes)});
}

void Realtime::SendInRoom(const Message& message) {
    if (InRoom()) instance->connection->Send(message);
}

Handle<Node> Realtime::Instantiate(std::string path, Vector3 position, Quaternion rotation) {
    return InRoom() ? SpawnOwn(std::move(path), position, rotation, false) : nullptr;
}

Handle<Node> Realtime::InstantiateRoomObject(std::string path, Vector3 position,
                                             Quaternion rotation) {
    return IsMasterClient() ? SpawnOwn(std::move(path), position, rotation, true) : nullptr;
}

Handle<Node> Realtime::SpawnOwn(std::string path, Vector3 position, Quaternion rotation,
                                bool isRoomObject) {
    int view = 0;
    do {
        // Each actor has its own block of ids, so two devices cannot pick the same one. With
        // blocks of 1000, actor 2 would use 2000 to 2999. The counter wraps within the block, and
        // the loop passes over ids still in use.
        view = LocalActor() * kViewsPerActor + ++instance->viewsCreated % kViewsPerActor;
    } while (instance->FindView(view));

    const Vector3 angles = ToEuler(rotation);
    const Spawn spawn{view,
                      LocalActor(),
                      isRoomObject,
                      std::move(path),
                      {position.x, position.y, position.z},
                      {angles.x, angles.y, angles.z}};
    // The spawn goes out before the object is made, so anything its components send while waking
    // follows it. Both sides build from the same message.
    SendInRoom(spawn);
    return instance->Create(spawn);
}

void Realtime::Destroy(Node& node) {
    const Handle<NetworkView> view = node.GetComponent<NetworkView>();
    // The despawn is sent only if the id was in the map. Other nodes are simply destroyed here.
    if (view && instance->views.erase(view->ViewId()) > 0) SendInRoom(Despawn{view->ViewId()});
    node.Destroy();
}

Handle<Node> Realtime::Create(const Spawn& spawn) {
    // The view knows its owner before the object's components wake and ask.
    return Resources::InstantiateWith(spawn.path, [&](Node& node) {
        node.SetLocalPose(std::make_from_tuple<Vector3>(spawn.position),
                          Euler(std::make_from_tuple<Vector3>(spawn.eulerAngles)));
        NetworkView& view = node.GetOrAddComponent<NetworkView>();
        view.viewId = spawn.view;
        view.ownerActor = spawn.owner;
        views[spawn.view] = view;
    });
}

Handle<NetworkView> Realtime::FindView(int viewId) const {
    const auto found = views.find(viewId);
    return found == views.end() ? nullptr : found->second;
}

bool Realtime::ForgetRoom() {
    // The map is emptied before the first node goes, so code that runs during the destruction
    // finds no views and cannot disturb the loop.
    for (const auto& [id, view] : std::exchange(views, {})) {
        if (view) view->GetNode().DestroyNow();
    }
    localActor = 0;
    // Tells the callers whether there was a room to leave, so that OnLeftRoom is not called
    // without one.
    return std::exchange(room, std::nullopt).has_value();
}

void Realtime::On(const Joined& joined) {
    state = ClientState::Joined;
    room = {joined.room, joined.maxPlayers, joined.players, joined.properties};
    localActor = joined.actor;
    OnJoinedRoom();
}

void Realtime::On(const JoinRefused& refusal) {
    state = ClientState::ConnectedToMaster;
    OnJoinRoomFailed(MessageOf(refusal.reason));
}

void Realtime::On(const Leave&) {
    state = ClientState::ConnectedToMaster;
    if (ForgetRoom()) OnLeftRoom();
    // Announced again because the player is back where a room can be joined.
    OnConnectedToMaster();
}

void Realtime::OnInRoom(const PlayerEntered& entered) {
    room->players.push_back(entered.player);
    OnPlayerEnteredRoom(entered.player);
}

void Realtime::OnInRoom(const PlayerLeft& left) {
    if (!FindPlayer(left.actor) || left.actor == localActor) return;
    // The player is copied and the master looked up before the erase, which moves the list's
    // elements and may change who is first.
    const RoomPlayer leaver = *FindPlayer(left.actor);
    const bool wasMaster = left.actor == MasterActor();
    std::erase_if(room->players,
                  [&](const RoomPlayer& player) { return player.actor == left.actor; });
    OnPlayerLeftRoom(leaver);
    // With players 1, 2 and 3, the leaving of 1 makes 2 the master and is announced; the leaving
    // of 3 changes nothing. The handler gets a copy, in case the list changes while it runs.
    if (const RoomPlayer* master = FindPlayer(MasterActor()); master && wasMaster) {
        OnMasterClientSwitched(RoomPlayer(*master));
    }
}

void Realtime::OnInRoom(const SetProperties& change) {
    // Merges the changes: keys that are not named keep their values.
    for (const auto& [key, value] : change.properties) room->properties[key] = value;
}

void Realtime::OnInRoom(const Spawn& spawn) {
    // With no mayInstantiate set, every spawn from others is refused. So is one whose id is
    // already taken, which would otherwise replace the entry of a living view.
    if (mayInstantiate && mayInstantiate(spawn.path) && !FindView(spawn.view)) {
        Guarded(nullptr, [&] { Create(spawn); });
    } else {
        Log::Warning("Refused to create \"{}\" for another player", spawn.path);
    }
}

void Realtime::OnInRoom(const Despawn& despawn) {
    if (const Handle<NetworkView> view = FindView(despawn.view)) view->GetNode().DestroyNow();
    // Also clears an entry whose object is already gone. An unknown id does nothing.
    views.erase(despawn.view);
}

void Realtime::OnInRoom(const Transfer& transfer) {
    if (const Handle<NetworkView> view = FindView(transfer.view)) view->ownerActor = transfer.owner;
}

void Realtime::OnInRoom(const Call& call) {
    const Handle<NetworkView> view = FindView(call.view);
    // Calls from anyone but the present owner are dropped, including late ones from an owner who
    // has just handed the view over.
    if (view && view->OwnerActor() == call.sender) view->ReceiveCall(call.name, call.arguments);
}

void Realtime::OnInRoom(const relay::State& received) {
    const Handle<NetworkView> view = FindView(received.view);
    if (!view || view->IsMine()) return;
    // The clocks agree only roughly, so state may seem to come from the future. Server time 990
    // against a stamp of 1000 gives -10 through the signed cast, and so 0.01 seconds; 2500 ms is
    // cut to 1 second.
    const auto ageMs = static_cast<float>(static_cast<int32_t>(ServerTime() - received.serverTime));
    view->ReadState(received.payload, std::min(std::abs(ageMs) / 1000, kMaxLagSeconds));
}

}  // namespace quib
