/// A real server on loopback for as long as a test needs it.
#pragma once

#include <optional>

#include "platform/files.h"
#include "server/server.h"

namespace quib {

class LocalServer {
public:
    LocalServer() { Start(); }

    /// Comes back at the same address and with the same data after a Stop.
    void Start() {
        server.emplace(
            server::ServerOptions{folder.Path(), address ? address->port : 0, "127.0.0.1"});
        address = server->Address();
    }
    void Stop() { server.reset(); }

    const ServerAddress& Address() const { return *address; }
    const std::filesystem::path& Folder() const { return folder.Path(); }

private:
    TemporaryFolder folder;
    std::optional<server::Server> server;
    std::optional<ServerAddress> address;
};

}  // namespace quib
