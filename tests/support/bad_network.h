/// Stands between the game and a server, and mistreats the requests as a bad network would.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

#include "platform/files.h"
#include "platform/http.h"
#include "protocol/server_address.h"

namespace quib {

class BadNetwork {
public:
    enum class Fate {
        Delivered,
        Dropped,
        Unanswered,  ///< The server carries it out, but the client does not hear of that.
        Delayed,     ///< The client gives up on it, and it reaches the server late.
        Repeated,    ///< It reaches the server twice at once, and late for a third time.
    };

    explicit BadNetwork(ServerAddress server);
    ~BadNetwork();

    /// What clients use in place of the server's address.
    const ServerAddress& Address() const { return address; }
    /// From now on, for the requests of one operation or of all.
    void Impose(Fate newFate, std::string operation = "");
    /// The newest goes first. Returns how many there were.
    int DeliverLateRequests();
    /// Changes the answers to one operation that are delivered from now on, as a server that
    /// answers otherwise than ours would.
    void Rewrite(std::string operation, std::function<void(std::string& body)> edit);

private:
    void Serve(int client);
    HttpResponse Carry(const HttpRequest& request);

    const ServerAddress server;
    ServerAddress address;
    TemporaryFolder keyFolder;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls;
    int listener;
    std::thread thread;

    std::mutex mutex;  ///< Guards what follows.
    HttpConnection upstream;
    Fate fate = Fate::Delivered;
    std::string victim;
    std::vector<HttpRequest> late;
    std::string rewritten;
    std::function<void(std::string& body)> rewrite;
};

}  // namespace quib
