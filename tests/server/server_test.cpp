/*
 * Runs real servers, one inside the test and others as child processes, and checks what they get
 * from the system around them: the limit on open files, an IPv6 listener and thousands of idle
 * sockets. Each server works in a temporary folder of its own, and bots sign in over the network
 * to show that it answers.
 */
#include "server/server.h"

#include <fstream>
#include <regex>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bots/bot.h"
#include "bots/child_process.h"
#include "platform/files.h"

namespace quib {
namespace {

using namespace std::chrono_literals;

/// The soft limit on open files of a process.
int64_t OpenFileLimitOf(int process) {
    // /proc is read because getrlimit answers only for the calling process. The first number on
    // the line is the soft limit; 0 means that no line matched.
    std::ifstream limits(fmt::format("/proc/{}/limits", process));
    const std::regex line(R"(Max open files\s+(\d+))");
    for (std::string text; std::getline(limits, text);) {
        if (std::smatch match; std::regex_search(text, match, line)) return std::stoll(match[1]);
    }
    return 0;
}

TEST(Server, RaisesItsOpenFileLimitAsFarAsItMay) {
    rlimit ours{};
    getrlimit(RLIMIT_NOFILE, &ours);
    if (ours.rlim_max <= 1024) GTEST_SKIP() << "this machine allows no more than 1,024";
    const rlimit usual{1024, ours.rlim_max};
    // The child inherits this soft limit of 1,024 and has to raise it itself; ours is put back
    // once the child is running.
    setrlimit(RLIMIT_NOFILE, &usual);
    const TemporaryFolder data;
    const ServerProcess server(data.Path());
    setrlimit(RLIMIT_NOFILE, &ours);
    EXPECT_EQ(OpenFileLimitOf(server.Id()), static_cast<int64_t>(ours.rlim_max));
}

TEST(Server, ListensOnTheIPv6Loopback) {
    const TemporaryFolder data;
    const server::Server server({data.Path(), 0, "::1"});
    Bot bot(server.Address());
    EXPECT_FALSE(bot.GoOnline().empty());
}

// Many places each hold their share of connections open and say nothing, and open another as
// soon as one is closed.
TEST(Server, IdleConnectionsFromManyAddressesDelayNobodyElse) {
    constexpr int kAddresses = 130, kEach = 32;
    const TemporaryFolder data;
    const ServerProcess server(data.Path());
    const sockaddr_in serverAt{AF_INET, htons(server.address.port), {htonl(INADDR_LOOPBACK)}};
    std::vector<std::pair<sockaddr_in, int>> idlers;
    for (int address = 1; address <= kAddresses; ++address) {
        sockaddr_in from{AF_INET, 0, {}};
        inet_pton(AF_INET, fmt::format("127.0.2.{}", address).c_str(), &from.sin_addr);
        for (int i = 0; i < kEach; ++i) idlers.emplace_back(from, -1);
    }
    const auto reopen = [&] {
        for (auto& [from, socketId] : idlers) {
            char next;
            // recv gives 0 once the server has closed the connection, and -1 while it is open and
            // silent or still connecting, so that only closed sockets are replaced.
            if (socketId >= 0 && recv(socketId, &next, 1, MSG_DONTWAIT) != 0) continue;
            if (socketId >= 0) close(socketId);
            socketId = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            bind(socketId, reinterpret_cast<const sockaddr*>(&from), sizeof from);
            connect(socketId, reinterpret_cast<const sockaddr*>(&serverAt), sizeof serverAt);
        }
    };
    std::jthread idling([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            reopen();
            std::this_thread::sleep_for(500ms);
        }
    });
    std::this_thread::sleep_for(2s);

    std::vector<double> seconds;
    for (int i = 0; i < 9; ++i) {
        const auto began = std::chrono::steady_clock::now();
        Bot honest(server.address);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        std::this_thread::sleep_for(300ms);
    }
    // Assigning an empty jthread asks the old one to stop and joins it, so that no socket is
    // reopened while they are closed below.
    idling = {};
    for (const auto& [from, socketId] : idlers) close(socketId);
    std::ranges::nth_element(seconds, seconds.begin() + seconds.size() / 2);
    EXPECT_LT(seconds[seconds.size() / 2], 0.5) << "the median sign-in";
}

}  // namespace
}  // namespace quib
