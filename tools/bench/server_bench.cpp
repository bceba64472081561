#include <atomic>
#include <list>
#include <random>
#include <ranges>
#include <thread>

#include <fmt/core.h>

#include "bench/bench.h"
#include "bots/bot.h"
#include "bots/child_process.h"
#include "bots/forgery.h"
#include "platform/files.h"

namespace quib {
namespace {

constexpr int kClients = 32;
constexpr double kSeconds = 5;
constexpr size_t kSaveBytes = 4000;

/// What a game does after each reward: it books the money, reads its save and uploads it.
int PlayRound(Bot& bot, int round) {
    const std::string number = std::to_string(round);
    bot.Ask(backend::ChangeCurrency{backend::kMoney, 10, number});
    bot.Ask(backend::GetUserData{.keys = {"MainSaves", "transactionIndex"}});
    bot.Ask(backend::UpdateUserData{.data = {{"MainSaves", number + std::string(kSaveBytes, 'x')},
                                             {"transactionIndex", number}},
                                    .counterKey = "transactionIndex",
                                    .counter = round});
    bot.Ask(backend::GetInventory{});
    return 4;
}

/// Throughput, with the limits raised for a crowd from this one machine.
void MeasureLoad() {
    const TemporaryFolder data;
    ServerProcess::AllowCrowdFromOneAddress(data.Path());
    const ServerProcess server(data.Path());
    const double idleMib = ResidentMib(server.Id());

    std::list<Bot> bots;
    for (int i = 0; i < kClients; ++i) bots.emplace_back(server.address);
    std::atomic<int> requests = 0;
    const Stopwatch watch;
    std::vector<std::jthread> threads;
    for (Bot& bot : bots) {
        threads.emplace_back([&] {
            for (int round = 0; watch.Seconds() < kSeconds; ++round)
                requests += PlayRound(bot, round);
        });
    }
    threads.clear();

    Report("server.requests_per_s", requests / watch.Seconds());
    Report("server.idle_rss_mib", idleMib);
}

/// Sixteen new games behind one address, as at a party: each signs up, plays rounds on its three
/// queues of requests at once, and joins the first one's room. The rest run on the usual limits.
void MeasureHousehold(const ServerAddress& address) {
    constexpr int kGames = 16, kQueues = 3, kRounds = 5;
    std::atomic<int> asked = 0, failed = 0;
    const auto attempt = [&](const std::function<void()>& request) {
        ++asked;
        try {
            request();
        } catch (const std::exception&) {
            ++failed;
        }
    };
    const Stopwatch watch;
    std::list<std::optional<Bot>> games(kGames);
    for (std::optional<Bot>& game : games) attempt([&] { game.emplace(address); });
    std::vector<std::jthread> queues;
    for (std::optional<Bot>& game : games) {
        if (!game) continue;
        attempt([&] { game->Name(); });
        for (int queue = 0; queue < kQueues; ++queue) {
            queues.emplace_back([&, queue] {
                HttpConnection http;
                const auto ask = [&](const auto& request) {
                    attempt([&] {
                        const HttpResponse answer = http.Perform(
                            {address.Url(std::string("/v1/") + request.kName), address.pin,
                             backend::ToJson(request), game->login.token});
                        if (answer.status != 200) throw std::runtime_error(answer.body);
                    });
                };
                for (int round = 0; round < kRounds; ++round) {
                    ask(backend::ChangeCurrency{backend::kMoney, 10,
                                                fmt::format("{}-{}", queue, round)});
                    ask(backend::GetUserData{.keys = {"MainSaves", "transactionIndex"}});
                    ask(backend::GetInventory{});
                }
            });
        }
    }
    queues.clear();
    std::string room;
    int inRoom = 0;
    for (std::optional<Bot>& game : games) {
        if (!game) continue;
        attempt([&] {
            if (!room.empty()) game->Befriend(*games.front());
            const std::string name = game->GoOnline();
            if (room.empty()) room = name;
            inRoom = std::ssize(game->Join(room, room == name ? kGames : 0).players);
        });
    }
    Report("server.household_failures", failed);
    Report("server.household_requests", asked);
    Report("server.household_in_room", inRoom);
    Report("server.household_s", watch.Seconds());
}

/// Another player on the owner's network guesses the owner's password every 50 ms for half a
/// minute before the owner tries his own, on his own device as the game does.
void MeasureOwnerUnderFlood(const ServerAddress& address) {
    std::random_device random;
    const std::string device = fmt::format("{:016x}{:016x}", random(), random());
    Bot owner(address, device);
    const std::string email = owner.Name() + "@example.org";
    HttpConnection guesser;
    std::jthread guessing([&](const std::stop_token& stop) {
        const HttpRequest guess{address.Url("/v1/LoginWithEmail"), address.pin,
                                backend::ToJson(backend::LoginWithEmail{email, "guess"}), "",
                                backend::LoginWithEmail::kMaxSeconds + 10};
        while (!stop.stop_requested()) {
            guesser.Perform(guess);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(30));
    const Stopwatch watch;
    bool isIn = false;
    try {
        isIn = owner.Ask(backend::LoginWithEmail{email, owner.Name(), device}).playerId ==
               owner.login.playerId;
    } catch (const std::exception&) {
    }
    Report("server.owner_login_s", isIn ? watch.Seconds() : -1);
    guesser.Abort();
}

/// Honest players connecting to the relay while forged requests to connect from 40 addresses,
/// more than it has slots, are never confirmed.
void MeasureHalfOpenFlood(const ServerAddress& address) {
    constexpr int kHonest = 17;
    std::list<Bot> honest;
    for (int i = 0; i < kHonest; ++i) honest.emplace_back(address);
    const int port = honest.front().Ask(backend::GetRoomToken{}).relayPort;
    int connected = 0;
    for (Bot& bot : honest) {
        SendUnconfirmedConnects(port, 40, 32);
        try {
            connected += !bot.GoOnline().empty();
        } catch (const std::exception&) {
        }
    }
    Report("server.half_open_flood_honest_share", static_cast<double>(connected) / kHonest);
}

/// One account asks for all that it can for ten seconds: devices linked, and changes of money
/// that each carry a request id of their own. The request ids that are remembered are counted by
/// repeating them from the newest, until one is applied as new.
void MeasureRowsPerAccount(const ServerAddress& address) {
    Bot bot(address);
    int devices = 1, changes = 0;
    const Stopwatch watch;
    for (int i = 0; watch.Seconds() < 10; ++i) {
        try {
            bot.Ask(backend::LinkDevice{fmt::format("{:032}", i)});
            ++devices;
        } catch (const std::exception&) {
        }
        bot.Ask(backend::ChangeCurrency{backend::kMoney, 0, fmt::format("zero{}", i)});
        bot.Ask(backend::ChangeCurrency{backend::kMoney, 1, std::to_string(changes++)});
    }
    int remembered = 0;
    for (int change = changes - 1; change >= 0; --change, ++remembered) {
        const auto answer =
            bot.Ask(backend::ChangeCurrency{backend::kMoney, 1, std::to_string(change)});
        if (answer.balance != 20'000 + changes) break;
    }
    Report("server.device_rows_per_account", devices);
    Report("server.currency_rows_per_account", remembered);
    Report("server.currency_changes_sent", changes);
}

void MeasureServer() {
    MeasureLoad();
    const TemporaryFolder data;
    const ServerProcess server(data.Path());
    MeasureHousehold(server.address);
    MeasureOwnerUnderFlood(server.address);
    MeasureHalfOpenFlood(server.address);
    MeasureRowsPerAccount(server.address);
}

const BenchGroup kGroup("server", MeasureServer);

}  // namespace
}  // namespace quib
