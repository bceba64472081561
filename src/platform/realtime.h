/// The client of the relay: the connection, the room, its players and its network objects.
///
/// Operations only ask; what comes of them is told by the events, on the main thread at the start
/// of a later frame. An operation that does not fit the current state does nothing. Network objects
/// belong to the room: all of them, our own too, are destroyed when we are out of it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/net/network_view.h"
#include "protocol/relay_messages.h"

namespace quib {

class RelayConnection;

enum class ClientState {
    PeerCreated,  ///< Never connected.
    Connecting,
    Authenticating,
    ConnectedToMaster,  ///< Connected, and in no room.
    Joining,
    Joined,
    Leaving,
    Disconnecting,
    Disconnected,
};

enum class DisconnectCause {
    ExceptionOnConnect,  ///< The server could not be reached at all.
    CustomAuthenticationFailed,
    ServerTimeout,
    DisconnectByServer,
    DisconnectByClient,
};

std::string_view NameOf(ClientState state);
std::string_view NameOf(DisconnectCause cause);

using RoomPlayer = relay::Player;
using FriendPresence = relay::Presence;
using RoomProperties = relay::Properties;

class Realtime {
public:
    struct Room {
        std::string name;
        int maxPlayers = 0;
        std::vector<RoomPlayer>
            players;  ///< In the order in which they came. The first is the master.
        RoomProperties properties;
    };

    /// Also after each room.
    static inline Event<> OnConnectedToMaster;
    static inline Event<DisconnectCause> OnDisconnected;
    static inline Event<> OnJoinedRoom;
    /// With a message for the player.
    static inline Event<const std::string&> OnJoinRoomFailed;
    /// Also before a disconnection in a room.
    static inline Event<> OnLeftRoom;
    static inline Event<const RoomPlayer&> OnPlayerEnteredRoom;
    static inline Event<const RoomPlayer&> OnPlayerLeftRoom;
    static inline Event<const RoomPlayer&> OnMasterClientSwitched;
    static inline Event<const std::vector<FriendPresence>&> OnFriendListUpdate;

    static inline int serializationRate = 20;  ///< States sent per second and object.
    /// Whether another player may create the resource at this path here. Unset, he may not.
    static inline std::function<bool(std::string_view path)> mayInstantiate;

    /// The application owns the one instance.
    Realtime();
    ~Realtime();
    void Receive();
    void SendStates();

    static ClientState State();
    /// Admitted by the relay, in a room or not.
    static bool IsConnected();
    static bool InRoom() { return State() == ClientState::Joined; }
    /// Neither on the way in nor on the way out of a connection or a room.
    static bool IsSettled();

    /// For the next connection. A token admits once and not for long, so Connect fetches another
    /// from the backend when this one is spent.
    static void SetCredentials(std::string playerId, std::string token, int relayPort);
    static void Connect();
    static void Disconnect();
    static void FindFriends(std::vector<std::string> playerIds);

    /// A player may create only the room that has his own user name.
    static void JoinOrCreateRoom(std::string name, int maxPlayers, RoomProperties properties);
    static void JoinRoom(std::string name) { JoinOrCreateRoom(std::move(name), 0, {}); }
    static void LeaveRoom();

    /// Null outside a room.
    static const Room* CurrentRoom();
    static const RoomPlayer* FindPlayer(int actor);
    /// 0 outside a room.
    static int LocalActor();
    static int MasterActor();
    static bool IsMasterClient() { return InRoom() && LocalActor() == MasterActor(); }
    /// Our user name, as the relay knows it.
    static const std::string& Nickname();
    /// Only the master may. The room shows them when the relay has confirmed them.
    static void SetRoomProperties(RoomProperties changes);

    /// Creates a prefab, which has a NetworkView on its top node, for every player in the room and
    /// all who join later. Our own copy exists when this returns; empty outside a room.
    static Handle<Node> Instantiate(std::string path, Vector3 position = kZero,
                                    Quaternion rotation = kIdentity);
    /// The same for an object that stays when we leave and may change hands. Only the master may.
    static Handle<Node> InstantiateRoomObject(std::string path, Vector3 position,
                                              Quaternion rotation);
    /// Destroys every copy of our own object, or of a room object when we are the master.
    static void Destroy(Node& node);

private:
    friend class NetworkView;

    struct Credentials {
        std::string playerId;
        std::string token;
        int relayPort = 0;
        uint32_t issuedAt = 0;  ///< Milliseconds of the steady clock.
    };

    static void SendInRoom(const relay::Message& message);
    static Handle<Node> SpawnOwn(std::string path, Vector3 position, Quaternion rotation,
                                 bool isRoomObject);

    void Open();
    void FollowConnection();
    void Close(DisconnectCause cause);
    bool ForgetRoom();
    Handle<Node> Create(const relay::Spawn& spawn);
    Handle<NetworkView> FindView(int viewId) const;
    uint32_t ServerTime() const;

    void On(const relay::Welcome& welcome);
    void On(const relay::Ping& ping);
    void On(const relay::FriendsFound& found);
    void On(const relay::Joined& joined);
    void On(const relay::JoinRefused& refusal);
    void On(const relay::Leave& leave);
    void OnInRoom(const relay::PlayerEntered& entered);
    void OnInRoom(const relay::PlayerLeft& left);
    void OnInRoom(const relay::SetProperties& change);
    void OnInRoom(const relay::Spawn& spawn);
    void OnInRoom(const relay::Despawn& despawn);
    void OnInRoom(const relay::Transfer& transfer);
    void OnInRoom(const relay::Call& call);
    void OnInRoom(const relay::State& received);

    static inline Realtime* instance = nullptr;

    ClientState state = ClientState::PeerCreated;
    std::optional<Credentials> credentials;
    std::unique_ptr<Object> tokenRequest;  ///< Owns the callbacks of the request under way.
    std::unique_ptr<RelayConnection> connection;
    std::string nickname;
    std::optional<Room> room;
    int localActor = 0;
    int viewsCreated = 0;
    std::map<int, Handle<NetworkView>> views;

    // Milliseconds of the steady clock.
    uint32_t serverClockOffset = 0;
    uint32_t bestRoundTrip = 0;
    uint32_t nextPingAt = 0;
    uint32_t nextStateAt = 0;
};

}  // namespace quib
