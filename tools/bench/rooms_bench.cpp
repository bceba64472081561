/*
 * Measures how closely the copies of other players' trucks follow a drive, and how many bots one
 * server carries at the full sending rate. `MeasureRooms` starts the server and hands its address
 * to both parts. `MeasureCopies` records a drive before going online, fills a room with bots and
 * then feeds the record to their trucks. `MeasureCapacity` uses bots alone, with no game running.
 */
#include <list>
#include <thread>

#include "bench/bench.h"
#include "bots/autopilot.h"
#include "bots/bot.h"
#include "bots/child_process.h"
#include "bots/game_session.h"
#include "content/worlds/world_plan.h"
#include "multiplayer/multiplayer_matchmaker.h"
#include "online/backend_authentication.h"
#include "online/messaging_auth.h"
#include "platform/client_settings.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "shell/main_menu_buttons.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1 / 60.0f;
// At 60 frames a second this makes 20 states a second, each handed over 0.1 s late by
// `kDelayFrames`.
constexpr int kFramesPerState = 3;
constexpr int kDelayFrames = 6;
constexpr float kLossShare = 0.05f;
constexpr int kFramesBetweenTrucks = 150;
constexpr int kMeasuredFrames = 2400;
// One place in the room is the player's own.
constexpr int kCopies = relay::kMaxPlayers - 1;

// Writes or reads, depending on what the stream was made from. Nothing here marks where one
// component's bytes end, so the reading truck must have the same observed components in the same
// order as the writing one.
void Serialize(const TruckMainSlave& truck, NetStream stream) {
    for (int i = 0; i < truck.GetNode().ComponentCount(); ++i) {
        auto* observed = dynamic_cast<NetObservable*>(&truck.GetNode().ComponentAt(i));
        if (observed) observed->OnNetSerializeView(stream);
    }
}

struct Moment {
    Vector3 position;
    Bytes state;
};

/// Each frame of a drive along the world's first trail, at a racing pace.
std::vector<Moment> RecordDrive(Application& application, GameSession& game) {
    constexpr int kLaps = 9;
    const Route trail = WorldPlan::Load("Level1").trails.front();
    const Vector2 ahead = trail.points[1] - trail.points[0];
    game.PutTruck(trail.points[0], std::atan2(ahead.x, ahead.y) * kRadToDeg);

    Autopilot autopilot(trail, kLaps, Autopilot::Style::Race);
    std::vector<Moment> drive;
    // Long enough for the foremost copy, which starts (`kCopies` - 1) * 150 frames into the
    // record, and for the look `kDelayFrames` ahead that the error needs.
    while (drive.size() < kMeasuredFrames + kCopies * kFramesBetweenTrucks + kDelayFrames) {
        autopilot.Drive();
        application.RunFrame();
        ByteWriter writer;
        Serialize(game.Truck(), NetStream(writer));
        // Position and state are both taken after the frame, so they belong to the same moment.
        drive.push_back({game.Truck().body->Position(), writer.bytes});
    }
    return drive;
}

void Drain(std::list<Bot>& bots) {
    for (Bot& bot : bots) {
        while (bot.relay->Receive()) continue;
    }
}

/// Joins a room of bots, each of which brings a truck that is then made like the player's own.
std::vector<Handle<TruckMainSlave>> FillRoom(GameSession& game, std::list<Bot>& bots,
                                             const ServerAddress& server) {
    // The game's own account, which must be the friend of the host to join his room.
    Bot player(server, AndroidIdRetriever::Retrieve());
    std::string room;
    while (bots.size() < kCopies) {
        Bot& bot = bots.emplace_back(server);
        // The first bot hosts and befriends the player, so that the game may join him. The later
        // bots befriend the host for the same reason.
        if (bots.size() == 1) bot.Befriend(player);
        if (bots.size() > 1) bot.Befriend(bots.front());
        const std::string name = bot.GoOnline();
        if (room.empty()) room = name;
        // Only the host's own name equals `room`, so he alone passes a size.
        const int actor = bot.Join(room, room == name ? relay::kMaxPlayers : 0).actor;
        bot.relay->Send(
            relay::Spawn{.view = actor * relay::kViewsPerActor + 1, .path = "ZEre/ZEre"});
        Drain(bots);
    }
    // Keeps the game's frames running while the bots' messages are emptied. The sleep yields time,
    // as the answers come from another process.
    const auto await = [&](const std::function<bool()>& condition) {
        game.RunUntil([&] {
            Drain(bots);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    };
    const auto pause = [&] {
        // Waits by the real clock, since with a fixed frame time the game's own clock does not
        // follow it. `end` is set once, when the condition is made.
        await([end = Time::RealNow() + 3] { return Time::RealNow() > end; });
    };
    MainMenuButtons::Instance()->MainMenu();
    pause();
    Realtime::Connect();
    await(Realtime::IsConnected);
    Realtime::JoinRoom(room);
    const auto& trucks = MultiplayerMatchmaker::Instance()->truckProxies;
    // Counts the player's truck too, which the loop below leaves out of the copies.
    await([&] { return trucks.size() == relay::kMaxPlayers; });
    pause();
    MainMenuButtons::Instance()->Drive();
    pause();

    const auto attributes = TruckMainMaster::GetMultiplayerTruckAttributes(game.Truck());
    std::vector<Handle<TruckMainSlave>> copies;
    for (const auto& entry : trucks) {
        if (entry.truck->isNetViewMine) continue;
        entry.truck->ApplyAttributes(attributes.GetByteArray(), attributes.GetShortArray());
        copies.push_back(entry.truck);
    }
    return copies;
}

/// The copies follow the recorded drive one behind the other. Their states are handed to them here,
/// late and with gaps, so that the run need not keep to the wall clock.
void MeasureCopies(const ServerAddress& server) {
    constexpr int kSettlingFrames = 60;
    ClientSettings::StoreServer(server.Text());
    Application application({.display = Display::None, .fixedFrameTime = kFrameSeconds, .seed = 1});
    MessagingAuth::OnFailedToAuthorize.Subscribe([] { MessagingAuth::OnCreateAccount(); });
    GameSession game(application, "Level1");
    const std::vector<Moment> drive = RecordDrive(application, game);
    game.PutTruck(WorldPlan::Load("Level1").StartPlace(), 0);

    std::list<Bot> bots;
    const std::vector<Handle<TruckMainSlave>> copies = FillRoom(game, bots, server);

    // A fixed seed, so the same states are lost in each run.
    Random losses(1);
    double error = 0;
    const Stopwatch watch;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        for (int i = 0; i < kCopies; ++i) {
            // Copy `i` is `i` * 150 frames further along the record. At frame 300 copy 2 is given
            // state 600 and compared with the position at 606, since the state is passed as six
            // frames old.
            const int sent = frame + i * kFramesBetweenTrucks;
            if (frame % kFramesPerState == 0 && losses.Range(0.0f, 1.0f) >= kLossShare) {
                ByteReader reader(drive[sent].state);
                Serialize(*copies[i], NetStream(reader, kDelayFrames * kFrameSeconds));
                copies[i]->Show();
            }
            // The first second is left out, while the copies come from where they stood to the
            // drive. The average below divides by the remaining 2340 frames.
            if (frame >= kSettlingFrames)
                error += Distance(copies[i]->body->Position(), drive[sent + kDelayFrames].position);
        }
        application.RunFrame();
        if (frame % kSettlingFrames == 0) Drain(bots);
    }
    // Simulated seconds per real second: the 40 s of play done in 10 s give 4.
    Report("rooms.realtime_x", kMeasuredFrames * kFrameSeconds / watch.Seconds());
    Report("rooms.error_m", error / kCopies / (kMeasuredFrames - kSettlingFrames));
    Report("rooms.bytes_per_truck_s", drive.front().state.size() * Realtime::serializationRate);
}

/// The share of the states that reach the others, when bots in rooms of four send at the full rate.
double DeliveredShare(std::list<Bot>& bots, const std::vector<int>& views) {
    constexpr int kRounds = 100;
    // Rounds without sending, in which states still under way can arrive.
    constexpr int kQuietRounds = 10;
    constexpr size_t kStateBytes = 44;
    int received = 0;
    Clock::time_point due = Clock::now();
    for (int round = 0; round < kRounds + kQuietRounds; ++round) {
        auto view = views.begin();
        for (Bot& bot : bots) {
            // `views` must match `bots` in order and length, as the two are walked together. The
            // iterator moves only in rounds that send.
            if (round < kRounds) bot.relay->Send(relay::State{*view++, 0, Bytes(kStateBytes)});
            while (const auto message = bot.relay->Receive())
                received += std::holds_alternative<relay::State>(*message);
        }
        // Each deadline follows from the last one and not from the present time, so a late round
        // is made up for and the average rate holds.
        std::this_thread::sleep_until(
            due += std::chrono::milliseconds(1000 / Realtime::serializationRate));
    }
    const bool keptTheRate = Clock::now() - due < std::chrono::milliseconds(250);
    // Each state should reach the three others in its room: 200 bots over 100 rounds make 60,000.
    // If the loop ends 250 ms or more behind, the load was not really offered, and the result is
    // 0.
    return keptTheRate ? received / (3.0 * kRounds * bots.size()) : 0;
}

void MeasureCapacity(const ServerAddress& server) {
    constexpr int kSeats = 4;
    std::list<Bot> bots;
    std::vector<int> views;
    std::string room;
    size_t held = 0;
    // The bots stay on from one count to the next. `held` keeps the last count that passed, or 0
    // if the first one failed.
    for (const size_t count : {200, 400, 800}) {
        while (bots.size() < count) {
            const bool isHost = bots.size() % kSeats == 0;
            if (isHost) Drain(bots);
            // Steps back to the first bot of the unfilled room: with 6 bots, 6 % 4 = 2 back from
            // the end is bot 4, counting from 0. The pointer stays good after `emplace_back`, as a
            // list does not move its elements.
            Bot* host = isHost ? nullptr : &*std::prev(bots.end(), bots.size() % kSeats);
            Bot& bot = bots.emplace_back(server);
            if (host) bot.Befriend(*host);
            const std::string name = bot.GoOnline();
            if (isHost) room = name;
            views.push_back(bot.Join(room, isHost ? kSeats : 0).actor * relay::kViewsPerActor + 1);
            bot.relay->Send(relay::Spawn{.view = views.back(), .path = "ZEre/ZEre"});
        }
        if (DeliveredShare(bots, views) < 0.99) break;
        held = count;
    }
    Report("rooms.players_held", held);
}

void MeasureRooms() {
    const TemporaryFolder data;
    ServerProcess::AllowCrowdFromOneAddress(data.Path());
    // Declared after the folder, so it is destroyed before the folder it runs on.
    const ServerProcess server(data.Path());
    MeasureCopies(server.address);
    MeasureCapacity(server.address);
}

const BenchGroup kGroup("rooms", MeasureRooms);

}  // namespace
}  // namespace quib
