#include "server/server.h"

#include <csignal>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/resource.h>

#include "server/relay/relay.h"
#include "server/web/web_server.h"

namespace quib::server {
namespace {

namespace fs = std::filesystem;

fs::path MakePrivateFolder(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

bool IsAnyAddress(const std::string& bindAddress) {
    return bindAddress == "0.0.0.0" || bindAddress == "::";
}

/// This machine's address in its network, which is what friends nearby can reach.
std::string GuessHost(const std::string& bindAddress) {
    // A name that reaches both, because the relay can listen only on IPv4.
    if (bindAddress == "::1") return "localhost";
    if (!IsAnyAddress(bindAddress)) return bindAddress;
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
    for (const ifaddrs* at = first; at; at = at->ifa_next) {
        const bool isUsable = (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isUsable && at->ifa_addr && at->ifa_addr->sa_family == AF_INET) {
            return inet_ntoa(reinterpret_cast<const sockaddr_in*>(at->ifa_addr)->sin_addr);
        }
    }
    return "127.0.0.1";
}

/// The relay's transport speaks IPv4 alone, so it listens on the IPv4 side of what was asked.
std::string RelayBindAddress(const std::string& bindAddress) {
    if (bindAddress == "::1") return "127.0.0.1";
    if (IsAnyAddress(bindAddress)) return "0.0.0.0";
    if (bindAddress.find(':') != std::string::npos) {
        throw std::runtime_error(
            fmt::format("the rooms need an IPv4 address, ::, or ::1, not {}", bindAddress));
    }
    return bindAddress;
}

/// Each connection takes a file, and the usual allowance of 1,024 is soon gone.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

struct Server::Parts {
    OperatorFiles files;
    Database database;
    Certificate certificate;
    Service service;
    WebServer web;
    Relay relay;

    explicit Parts(const ServerOptions& options)
        : files(MakePrivateFolder(options.dataFolder)),
          database(options.dataFolder / "server.db"),
          certificate(options.certificateFile.empty()
                          ? Certificate::SelfSigned(options.dataFolder)
                          : Certificate{options.certificateFile, options.keyFile}),
          service(database, files),
          web(service, files, certificate, options.bindAddress, options.port),
          // The same number for both, so that a restart on the web's port finds the relay's free.
          relay(RelayBindAddress(options.bindAddress), web.Port(),
                std::bind_front(&Service::AdmitToRelay, &service),
                std::bind_front(&Service::FriendsOf, &service),
                std::max<int64_t>(files.Settings().limitsPerAddress.relayConnections, 0)) {}
};

Server::Server(const ServerOptions& options) {
    std::signal(SIGPIPE, SIG_IGN);
    RaiseOpenFileLimit();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // A port that the system picks for the web may be taken for datagrams; then pick another.
    constexpr int kAttempts = 8;
    for (int attempt = 1; !parts; ++attempt) {
        try {
            parts = std::make_unique<Parts>(options);
        } catch (const RelayPortTaken&) {
            if (options.port != 0 || attempt == kAttempts) throw;
        }
    }
    parts->service.address = {options.host.empty() ? GuessHost(options.bindAddress) : options.host,
                              parts->web.Port(), parts->certificate.pin};
    parts->service.relayPort = parts->relay.Port();
    parts->web.Start();
}

Server::~Server() {
    // Or the web server would wait for each held log-in before it stops.
    parts->service.EndHolds();
}

const ServerAddress& Server::Address() const {
    return parts->service.address;
}

}  // namespace quib::server
