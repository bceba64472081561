/*
 * Plays the game's backend and relay clients against a local server, with bots as the other side.
 * UseServer has to come before a login that should succeed, since it stores the address and
 * restarts the runtime. The host bot sends hand-packed relay messages, and Cart records the state
 * and calls that reach it. The same Cart is then spawned from this side to check what is sent out.
 */
#include <thread>

#include "bots/bot.h"
#include "platform/backend.h"
#include "platform/realtime.h"
#include "platform/resources.h"
#include "support/local_server.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

using backend::ErrorCode;

struct Cart : Component, NetObservable {
    Vector3 place;
    std::string greeting;

    // The view is looked up on the same node, so whatever builds a Cart must give it a NetworkView
    // too.
    void Awake() override { GetComponent<NetworkView>()->On("Greet", this, &Cart::Greet); }
    void Greet(const std::string& text, int times) { greeting = text + std::to_string(times); }
    // One function serves both directions: it fills place from a received state, and writes place
    // out for an object of ours.
    void OnNetSerializeView(NetStream& stream) override { stream.Serialize(place); }
};

template <class... Args>
Bytes Pack(const Args&... args) {
    ByteWriter writer;
    // The tie holds references, so the arguments are written in their order without being copied
    // first.
    writer.Write(std::tie(args...));
    return writer.bytes;
}

class Clients : public RuntimeTest {
protected:
    void UseServer() {
        ClientSettings::StoreServer(server.Address().Text());
        Restart();
    }
    /// 0 for a success.
    int64_t LogIn() {
        int64_t code = -1;
        Backend::Send(
            nullptr, backend::LoginWithDevice{std::string(32, 'a'), true},
            [&](const backend::Login&) { code = 0; },
            [&](const backend::Error& error) { code = error.code; });
        // The answer must not arrive inside Send, but during the frame that follows. Until then
        // the code keeps its -1.
        EXPECT_EQ(code, -1);
        RunFrames();
        return code;
    }
    /// The relay runs on the wall clock, so this gives it time between frames.
    bool Eventually(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            400);
    }

    LocalServer server;
};

TEST_F(Clients, NoServerAndADeadServerAreBothUnreachable) {
    EXPECT_EQ(LogIn(), ErrorCode::Unreachable);
    UseServer();
    server.Stop();
    EXPECT_EQ(LogIn(), ErrorCode::Unreachable);
    EXPECT_FALSE(Backend::IsLoggedIn());
    // The client is not restarted here, so an earlier failure must not keep a later login from
    // succeeding.
    server.Start();
    EXPECT_EQ(LogIn(), 0);
    EXPECT_TRUE(Backend::IsLoggedIn());
}

TEST_F(Clients, AnotherPlayersObjectLivesHereUntilTheServerStops) {
    UseServer();
    Resources::RegisterPrefab("Cart/Cart", [] {
        return [](Node& node) {
            node.AddComponent<NetworkView>();
            node.AddComponent<Cart>();
        };
    });
    Realtime::mayInstantiate = [](std::string_view path) { return path == "Cart/Cart"; };
    Bot host(server.Address());
    const std::string room = host.GoOnline();
    host.Join(room, 4);
    const auto say = [&](const relay::Message& message) {
        host.relay->Send(message);
        host.relay->Flush();
    };
    // Both spawns are sent before the player joins, so the relay has to pass them on to a
    // newcomer. The tank comes first and is turned down by mayInstantiate, which must not hold up
    // the cart.
    say(relay::Spawn{1001, 0, false, "Tank/Tank"});
    say(relay::Spawn{1002, 0, false, "Cart/Cart"});

    LogIn();
    // This bot is given the same id that LogIn sends, so the host befriends the player under test.
    Bot me(server.Address(), std::string(32, 'a'));
    host.Befriend(me);
    Realtime::Connect();
    ASSERT_TRUE(Eventually(Realtime::IsConnected));
    Realtime::JoinRoom(room);
    ASSERT_TRUE(Eventually([] { return bool(Scenes::Find<Cart>()); }));
    const Handle<Cart> theirs = Scenes::Find<Cart>();
    EXPECT_FALSE(theirs->GetComponent<NetworkView>()->IsMine());

    // State and calls must reach an object even while its node is inactive.
    theirs->GetNode().SetActive(false);
    say(relay::State{1002, 0, Pack(1.0f, 2.0f, 3.0f)});
    // The infinite state and the call that lacks its number must both be dropped. The valid call
    // is sent last, so once "hello2" is there, the bad messages before it have been dealt with.
    say(relay::State{1002, 0, Pack(1.0f, kInfinity, 3.0f)});
    say(relay::Call{1002, 0, 0, "Greet", Pack(std::string("too short"))});
    say(relay::Call{1002, 0, 0, "Greet", Pack(std::string("hello"), 2)});
    ASSERT_TRUE(Eventually([&] { return !theirs->greeting.empty() && theirs->place != kZero; }));
    EXPECT_EQ(theirs->greeting, "hello2");
    EXPECT_EQ(theirs->place, Vector3(1, 2, 3));

    const Handle<Node> ours = Realtime::Instantiate("Cart/Cart");
    ours->GetComponent<Cart>()->place = {4, 5, 6};
    std::optional<relay::Message> heard;
    ASSERT_TRUE(Eventually([&] {
        // Each check takes one message at most, and those that are not a state are passed over.
        return (heard = host.relay->Receive()) && std::holds_alternative<relay::State>(*heard);
    }));
    EXPECT_EQ(std::get<relay::State>(*heard).payload, Pack(4.0f, 5.0f, 6.0f));

    std::optional<DisconnectCause> cause;
    Realtime::OnDisconnected.Subscribe([&](DisconnectCause given) { cause = given; });
    server.Stop();
    ASSERT_TRUE(Eventually([&] { return cause.has_value(); }));
    EXPECT_EQ(cause, DisconnectCause::DisconnectByServer);
    // Losing the connection destroys the networked objects, both ours and theirs, and their
    // handles turn false.
    EXPECT_FALSE(ours || theirs);
}

}  // namespace
}  // namespace quib
