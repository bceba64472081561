/// HTTP requests on libcurl.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/jobs.h"

namespace quib {

struct HttpRequest {
    std::string url;  ///< Only http and https are spoken.
    /// The digest of the key that the server must have; without it an authority must vouch for it.
    std::string pin;
    std::optional<std::string> json;  ///< The body of a POST; none for a GET.
    std::string bearerToken;
    long seconds = 12;  ///< How long the whole request may take.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Empty when all went well.
};

/// Makes requests one after another, over a connection that it keeps open. Calls block.
class HttpConnection {
public:
    HttpConnection();

    HttpResponse Perform(const HttpRequest& request);
    /// Makes this and every later request fail soon. Any thread may call it.
    void Abort() { isAborted = true; }

private:
    std::unique_ptr<void, void (*)(void*)> curl;
    std::atomic<bool> isAborted = false;
};

/// Makes requests in their order off the main thread, and hands the responses over on it.
class HttpQueue {
public:
    using Receiver = std::function<void(const HttpResponse&)>;

    /// Drops what has not been delivered.
    ~HttpQueue();

    void Send(HttpRequest request, Receiver receive);
    /// Calls the receivers of the responses that have come. Call it once per frame.
    void Deliver();
    bool IsIdle() const { return exchanges.empty(); }

private:
    struct Exchange {
        HttpRequest request;
        Receiver receive;
    };

    void BeginFirst();

    HttpConnection connection;
    std::deque<Exchange> exchanges;
    std::optional<Job> job;  ///< Carries out the first exchange.
    HttpResponse response;
};

/// Makes a text safe as a value in a query.
std::string EscapeForUrl(const std::string& text);

}  // namespace quib
