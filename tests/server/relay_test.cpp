#include <enet/enet.h>

#include "bots/bot.h"
#include "bots/forgery.h"
#include "platform/random.h"
#include "protocol/enet_packets.h"
#include "support/local_server.h"

namespace quib {
namespace {

using namespace relay;

class Relay : public testing::Test {
protected:
    Relay() {
        host.Befriend(guest);
        room = host.GoOnline();
        host.Join(room, 3);
        guest.GoOnline();
        guest.Join(room);
    }

    /// What reaches `listener` because `speaker` sends these. Pings fence them in on both sides.
    static std::vector<Message> Heard(Bot& listener, Bot& speaker,
                                      const std::vector<Message>& sent) {
        for (const Message& message : sent) speaker.relay->Send(message);
        speaker.relay->Flush();
        Drain(speaker);
        return Drain(listener);
    }
    static std::vector<Message> Drain(Bot& bot) {
        std::vector<Message> messages;
        // Twice, because state travels on a channel of its own and may trail the first ping.
        for (int fence = 0; fence < 2; ++fence) {
            bot.relay->Send(Ping{});
            for (auto next = bot.Next(); next && !std::holds_alternative<Ping>(*next);
                 next = bot.Next()) {
                messages.push_back(*next);
            }
        }
        return messages;
    }
    static DropReason ReasonOfDrop(Bot& bot) {
        while (bot.Next()) continue;
        return bot.relay->Reason();
    }

    LocalServer server;
    Bot host{server.Address()};
    Bot guest{server.Address()};
    std::string room;
};

TEST_F(Relay, AWrongOrReusedTokenIsRefused) {
    Bot bot(server.Address());
    const backend::RoomToken token = bot.Ask(backend::GetRoomToken{});
    bot.Knock({"forged", token.relayPort});
    EXPECT_EQ(ReasonOfDrop(bot), DropReason::BadToken);
    bot.Knock(token);
    EXPECT_TRUE(bot.Await<Welcome>());
    bot.Knock(token);
    EXPECT_EQ(ReasonOfDrop(bot), DropReason::BadToken);
}

TEST_F(Relay, AFullMissingOrForeignRoomIsRefused) {
    Bot third(server.Address()), fourth(server.Address());
    third.Befriend(guest);
    fourth.Befriend(host);
    third.GoOnline();
    third.Join(room);
    fourth.GoOnline();
    using enum JoinRefused::Reason;
    for (const auto& [join, reason] : {std::pair(Join{room}, RoomFull),
                                       {Join{"Nobody"}, NoSuchRoom},
                                       {Join{"Somebody", 4}, NotAllowed}}) {
        fourth.relay->Send(join);
        EXPECT_EQ(fourth.Await<JoinRefused>().value().reason, reason);
    }
}

// Adding a friend needs no consent, so only one who is added back sees where his friend is and
// may join him; those in one room see each other whatever their lists say.
TEST_F(Relay, OnlyFriendsOnBothSidesSeeAndJoinEachOther) {
    Bot stranger(server.Address());
    const auto ask = [&](Bot& asker) {
        asker.relay->Send(FindFriends{{host.login.playerId, "away"}});
        return asker.Await<FriendsFound>().value().friends;
    };
    stranger.Ask(backend::AddFriend{host.Name()});
    stranger.GoOnline();
    EXPECT_FALSE(ask(stranger).at(0).isOnline);
    EXPECT_EQ(ask(stranger).at(0).room, "");
    stranger.relay->Send(Join{room});
    EXPECT_EQ(stranger.Await<JoinRefused>().value().reason, JoinRefused::Reason::NotAllowed);

    host.Ask(backend::AddFriend{stranger.Name()});
    const std::vector<Presence> friends = ask(stranger);
    EXPECT_EQ(friends.at(0).room, room);
    EXPECT_FALSE(friends.at(1).isOnline);
    EXPECT_EQ(stranger.Join(room).players.size(), 3);

    host.Ask(backend::RemoveFriend{stranger.login.playerId});
    guest.relay->Send(FindFriends{{stranger.login.playerId}});
    EXPECT_EQ(guest.Await<FriendsFound>().value().friends.at(0).room, room) << "in the one room";
}

TEST_F(Relay, ConnectionsThatNeverSayHelloFromOneAddressKeepNobodyOut) {
    constexpr size_t kFlood = 1100;
    ENetAddress elsewhere{ENET_HOST_ANY, 0}, relayAt{ENET_HOST_ANY, 0};
    enet_address_set_host(&elsewhere, "127.0.0.2");
    enet_address_set_host(&relayAt, "127.0.0.1");
    relayAt.port = server.Address().port;
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> flood(
        enet_host_create(&elsewhere, kFlood, kChannelCount, 0, 0), &enet_host_destroy);
    ASSERT_TRUE(flood);
    for (size_t i = 0; i < kFlood; ++i) enet_host_connect(flood.get(), &relayAt, kChannelCount, 0);
    int connected = 0, mostConnected = 0;
    ENetEvent event;
    for (int quiet = 0; quiet < 50;) {
        if (enet_host_service(flood.get(), &event, 20) <= 0) {
            ++quiet;
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            mostConnected = std::max(mostConnected, ++connected);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            --connected;
        }
    }
    EXPECT_EQ(mostConnected, 32);

    Bot late(server.Address());
    EXPECT_FALSE(late.GoOnline().empty());
}

// Sent from many addresses, as a forger would, and never confirmed.
TEST_F(Relay, RequestsToConnectThatAreNeverConfirmedKeepNobodyOut) {
    SendUnconfirmedConnects(server.Address().port, 40, 32);
    Bot late(server.Address());
    EXPECT_FALSE(late.GoOnline().empty());
}

TEST_F(Relay, ANumberIsGivenBackWhenItsPlayerLeavesAndTheLongestThereIsMaster) {
    for (int round = 0; round < 3; ++round) {
        guest.relay->Send(Leave{});
        ASSERT_TRUE(guest.Await<Leave>());
        EXPECT_EQ(guest.Join(room).actor, 2);
    }
    Bot third(server.Address()), fourth(server.Address());
    for (Bot* bot : {&third, &fourth}) {
        bot->Befriend(host);
        bot->GoOnline();
    }
    EXPECT_EQ(third.Join(room).actor, 3);
    guest.relay.reset();
    ASSERT_TRUE(third.Await<PlayerLeft>());
    const Joined joined = fourth.Join(room);
    EXPECT_EQ(joined.actor, 2);
    EXPECT_EQ(joined.players.back().actor, 2) << "listed as the last to come";

    host.relay.reset();
    ASSERT_TRUE(third.Await<PlayerLeft>());
    EXPECT_EQ(Heard(third, fourth, {SetProperties{{{"l", "4"}}}}).size(), 0);
    EXPECT_EQ(Heard(fourth, third, {SetProperties{{{"l", "5"}}}}).size(), 1);
}

TEST_F(Relay, AGuestCanSpeakOnlyForHisOwnTruck) {
    Heard(guest, host, {Spawn{1001, 0, false, "ZEre/ZEre"}});
    Heard(host, guest, {Spawn{2001, 0, false, "ZEre/ZEre"}});
    const Message forbidden[] = {
        State{1001},
        Call{1001, 1, 0, "HideOnNetwork"},
        Call{2001, 1, 0, "LevelChangeOnNetwork"},
        SetProperties{{{"l", "3"}}},
        Despawn{1001},
        Transfer{1001, 2},
        Spawn{1002, 1, false, "ZEre/ZEre"},
        Spawn{2002, 2, false, "../Secrets"},
        Spawn{2002, 2, true, "BallNetwork"},
    };
    for (const Message& message : forbidden) {
        EXPECT_EQ(Heard(host, guest, {message}).size(), 0) << "message " << &message - forbidden;
    }
    EXPECT_EQ(Heard(host, guest, {State{2001}}).size(), 1);
    const std::vector<Message> calls = Heard(host, guest, {Call{2001, 1, 0, "HideOnNetwork"}});
    EXPECT_EQ(std::get<Call>(calls.at(0)).sender, 2);
}

TEST_F(Relay, TheRoomGoesOnWithoutItsHostAndShowsALatecomerWhatIsThere) {
    Heard(guest, host, {Spawn{1001, 0, false, "ZEre/ZEre"}, Spawn{1002, 0, true, "BallNetwork"}});
    host.relay.reset();
    EXPECT_EQ(guest.Await<Despawn>().value().view, 1001);
    EXPECT_TRUE(guest.Await<PlayerLeft>());
    guest.relay->Send(SetProperties{{{"l", "3"}}});
    EXPECT_TRUE(guest.Await<SetProperties>());

    Bot late(server.Address());
    late.Befriend(guest);
    late.GoOnline();
    const Joined joined = late.Join(room);
    EXPECT_EQ(joined.players.front().actor, 2);
    EXPECT_EQ(joined.actor, 3) << "the ball's views still bear the host's number";
    EXPECT_EQ(joined.properties.at("l"), "3");
    const std::vector<Message> objects = Drain(late);
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(std::get<Spawn>(objects[0]).owner, 2);
}

TEST_F(Relay, NonsenseOrAFloodDropsItsSenderAlone) {
    const std::function<void(RelayConnection&)> offences[] = {
        [](RelayConnection& relay) { relay.SendBytes({200, 1, 2}); },
        [](RelayConnection& relay) { relay.Send(PlayerLeft{1}); },
        [](RelayConnection& relay) {
            for (int i = 0; i < 5000; ++i) relay.Send(Despawn{});
        },
    };
    for (const auto& offend : offences) {
        offend(*guest.relay);
        EXPECT_EQ(ReasonOfDrop(guest), DropReason::Misbehaved);
        EXPECT_TRUE(host.Await<PlayerLeft>());
        guest.GoOnline();
        guest.Join(room);
    }
}

TEST(RelayMessages, MangledPacketsDecodeToNothingOrToAWholeMessage) {
    const Message seeds[] = {
        Joined{"room", 4, 2, {{1, "id", "Ann"}}, {{"l", "1"}}},
        Spawn{1001, 1, true, "BallNetwork", {1, 2, 3}},
        Call{1001, 1, 0, "HideOnNetwork", {1, 2, 3, 4}},
        FriendsFound{{{"id", true, "room"}}},
    };
    Random random(1);
    for (int round = 0; round < 50'000; ++round) {
        Bytes packet = Encode(seeds[round % std::size(seeds)]);
        ASSERT_EQ(Encode(Decode(packet).value()), packet);
        if (random.Chance(0.3f)) packet.resize(random.RangeInt(1, packet.size() + 4));
        packet[random.RangeInt(0, packet.size())] = random.Next();
        if (const std::optional<Message> message = Decode(packet)) {
            ASSERT_EQ(Encode(*message).size(), packet.size());
        }
    }
    EXPECT_FALSE(Decode(Encode(Spawn{.position = {0, std::nanf(""), 0}})));
}

}  // namespace
}  // namespace quib
