/// The whole server: backend and relay on one data folder, running for as long as the object lives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "protocol/server_address.h"

namespace quib::server {

struct ServerOptions {
    std::filesystem::path dataFolder;
    int port = 7350;  ///< TCP for the backend and UDP for the relay; 0 for any free ones.
    std::string bindAddress = "0.0.0.0";
    std::string host;  ///< The name under which players reach this machine; empty to guess it.
    /// The operator's own certificate chain and key; without them the server makes its own.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

class Server {
public:
    explicit Server(const ServerOptions& options);
    ~Server();

    const ServerAddress& Address() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace quib::server
