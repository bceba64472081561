/*
 * Runs the link to the relay as a state machine. Connect gets credentials where needed and opens
 * the connection, Receive handles messages and moves the state on, and SendStates sends the state
 * of our own views at a steady rate and flushes. Disconnect only marks the state; the next Receive
 * or Connect does the closing and makes the callbacks. The static methods go through the one
 * registered instance, so a Realtime must exist before they are used.
 */
#include "platform/realtime.h"

#include "platform/backend.h"
#include "platform/net/relay_connection.h"

namespace quib {

using namespace relay;

namespace {

constexpr uint32_t kTokenFreshMs = 5 * 60 * 1000;
constexpr uint32_t kPingIntervalMs = 1000;

/// True once the wrapping clock has reached `time`.
bool IsDue(uint32_t time) {
    // The subtraction wraps along with the clock: for time 0xFFFFFFF0 and clock 0x10 it gives 32,
    // which is due. This holds for times less than 2^31 ms, about 24 days, away.
    return static_cast<int32_t>(ClockMilliseconds() - time) >= 0;
}

// A reason given by the relay comes before the state. Without one, silence while still Connecting
// means that the relay was not reached, and later on that it was lost.
DisconnectCause CauseOf(DropReason reason, ClientState state) {
    if (reason == DropReason::BadToken) return DisconnectCause::CustomAuthenticationFailed;
    if (reason != DropReason::None) return DisconnectCause::DisconnectByServer;
    return state == ClientState::Connecting ? DisconnectCause::ExceptionOnConnect
                                            : DisconnectCause::ServerTimeout;
}

}  // namespace

std::string_view NameOf(ClientState state) {
    // The enumerator's number picks the name, so both lists must keep the order of their
    // enumerations. A number past the end throws.
    constexpr std::array kNames = {"PeerCreated",       "Connecting",    "Authenticating",
                                   "ConnectedToMaster", "Joining",       "Joined",
                                   "Leaving",           "Disconnecting", "Disconnected"};
    return kNames.at(static_cast<size_t>(state));
}

std::string_view NameOf(DisconnectCause cause) {
    constexpr std::array kNames = {"ExceptionOnConnect", "CustomAuthenticationFailed",
                                   "ServerTimeout", "DisconnectByServer", "DisconnectByClient"};
    return kNames.at(static_cast<size_t>(cause));
}

Realtime::Realtime() {
    instance = this;
}

Realtime::~Realtime() {
    instance = nullptr;
}

ClientState Realtime::State() {
    return instance->state;
}

bool Realtime::IsConnected() {
    // Compares by the order of the enumerators, so a state inserted between these two counts as
    // connected.
    return State() >= ClientState::ConnectedToMaster && State() <= ClientState::Leaving;
}

bool Realtime::IsSettled() {
    using enum ClientState;
    return State() != Connecting && State() != Authenticating && State() != Joining &&
           State() != Leaving;
}

const std::string& Realtime::Nickname() {
    return instance->nickname;
}

void Realtime::SetCredentials(std::string playerId, std::string token, int relayPort) {
    // Credentials stay fixed while a connection exists, because the greeting sent once it is up
    // reads them.
    if (instance->connection) return;
    instance->credentials = {std::move(playerId), std::move(token), relayPort, ClockMilliseconds()};
}

void Realtime::Connect() {
    Realtime& self = *instance;
    // Finishes a pending disconnect on the spot. Otherwise the state would still be Disconnecting,
    // and the next line would turn the new attempt away.
    if (self.state == ClientState::Disconnecting) self.Close(DisconnectCause::DisconnectByClient);
    if (self.state != ClientState::PeerCreated && self.state != ClientState::Disconnected) return;
    self.state = ClientState::Connecting;
    // Close drops the credentials, so this shortcut serves those set since the last close and less
    // than 300,000 ms ago.
    if (self.credentials && !IsDue(self.credentials->issuedAt + kTokenFreshMs)) return self.Open();

    self.tokenRequest = std::make_unique<Object>();
    Backend::Send(
        self.tokenRequest.get(), backend::GetRoomToken{},
        [&self](const backend::RoomToken& issued) {
            SetCredentials(Backend::PlayerId(), issued.token, static_cast<int>(issued.relayPort));
            self.Open();
        },
        [&self](const backend::Error&) { self.Close(DisconnectCause::ExceptionOnConnect); });
}

void Realtime::Open() {
    const std::string host = Backend::Settings().server.value_or(ServerAddress()).host;
    connection = std::make_unique<RelayConnection>(host, credentials->relayPort);
}

void Realtime::Disconnect() {
    if (State() == ClientState::PeerCreated || State() == ClientState::Disconnected) return;
    instance->state = ClientState::Disconnecting;
    instance->tokenRequest.reset();
}

void Realtime::Close(DisconnectCause cause) {
    // Everything is cleared and the state set before the callbacks run, so they already see a
    // closed connection. OnLeftRoom comes first, and only if there was a room.
    connection.reset();
    credentials.reset();
    state = ClientState::Disconnected;
    if (ForgetRoom()) OnLeftRoom();
    OnDisconnected(cause);
}

void Realtime::Receive() {
    // The handler is chosen at compile time. Messages with an On are handled in any state, those
    // with an OnInRoom only inside a room, and others are ignored.
    const auto dispatch = [this](const auto& message) {
        if constexpr (requires { On(message); }) {
            On(message);
        } else if constexpr (requires { OnInRoom(message); }) {
            if (InRoom()) OnInRoom(message);
        }
    };
    // A handler may disconnect or close, so both are checked again before each message. The
    // connection's status is looked at only when no message is left, so whatever arrived before a
    // close is still handled.
    while (connection && state != ClientState::Disconnecting) {
        const std::optional<Message> message = connection->Receive();
        if (!message) return FollowConnection();
        std::visit(dispatch, *message);
    }
    if (state == ClientState::Disconnecting) Close(DisconnectCause::DisconnectByClient);
}

void Realtime::FollowConnection() {
    const RelayConnection::Status status = connection->GetStatus();
    if (status == RelayConnection::Status::Closed) {
        Close(CauseOf(connection->Reason(), state));
    } else if (status == RelayConnection::Status::Connected && state == ClientState::Connecting) {
        state = ClientState::Authenticating;
        connection->Send(Hello{kVersion, credentials->playerId, credentials->token});
    } else if (IsConnected() && IsDue(nextPingAt)) {
        nextPingAt = ClockMilliseconds() + kPingIntervalMs;
        connection->Send(Ping{ClockMilliseconds()});
        // Flushing at once keeps waiting time in our own queue out of the measured round trip.
        connection->Flush();
    }
}

void Realtime::SendStates() {
    if (InRoom() && IsDue(nextStateAt)) {
        // At a rate of 20 the interval is 50 ms. State due at 1000 but sent at 1010 is next due at
        // 1050, not 1060. Sent at 1070, it has missed 1050 as well, so the count restarts and
        // gives 1120.
        const uint32_t interval = 1000 / serializationRate;
        // Keeps the rate exact across uneven frames, without a burst after a stall.
        nextStateAt =
            (IsDue(nextStateAt + interval) ? ClockMilliseconds() : nextStateAt) + interval;
        for (const auto& [id, view] : views) {
            if (!view || !view->IsMine() || !view->IsActiveAndEnabled()) continue;
            connection->Send(relay::State{id, ServerTime(), view->WriteState()});
        }
    }
    if (connection) connection->Flush();
}

uint32_t Realtime::ServerTime() const {
    // Unsigned addition wraps, so an offset that stands for a negative difference works too.
    return ClockMilliseconds() + serverClockOffset;
}

void Realtime::FindFriends(std::vector<std::string> playerIds) {
    if (IsConnected()) instance->connection->Send(relay::FindFriends{std::move(playerIds)});
}

void Realtime::On(const Welcome& welcome) {
    nickname = welcome.nickname;
    state = ClientState::ConnectedToMaster;
    bestRoundTrip = std::numeric_limits<int32_t>::max();
    nextPingAt = nextStateAt = ClockMilliseconds();
    OnConnectedToMaster();
}

// The quickest round trip tells the relay's clock best. The bar rises a little with each ping, so
// that the estimate follows clocks that drift and routes that change.
void Realtime::On(const Ping& ping) {
    const uint32_t roundTrip = ClockMilliseconds() - ping.clientTime;
    // With a bar of 40 ms and every round trip now taking 60, the bar gains 1 each time, and the
    // twentieth such ping is accepted.
    if (roundTrip > ++bestRoundTrip) return;
    bestRoundTrip = roundTrip;
    // Assumes that both ways take equally long. A ping sent at 1000 and back at 1080 with server
    // time 50000 gives 50000 + 40 - 1080 = 48960, so the relay's clock now reads 50040.
    serverClockOffset = ping.serverTime + roundTrip / 2 - ClockMilliseconds();
}

void Realtime::On(const FriendsFound& found) {
    OnFriendListUpdate(found.friends);
}

}  // namespace quib
