#include <atomic>
#include <list>
#include <thread>

#include "bench/bench.h"
#include "bots/bot.h"
#include "bots/child_process.h"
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

void MeasureServer() {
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

const BenchGroup kGroup("server", MeasureServer);

}  // namespace
}  // namespace quib
