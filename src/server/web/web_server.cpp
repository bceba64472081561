/*
 * Serves the backend over HTTPS: operations under /v1/, the remote settings and the page that
 * resets a password. A request passes RefuseOddRequests, then its route; after that either the
 * post-routing handler or FinishAnswer decides whether the connection gets a fresh RequestBudget
 * or is ended. That budget is kept per thread, which is why each connection is served on a thread
 * of its own. The constructor binds the port, Start begins to accept, and the destructor stops and
 * waits.
 */
#include "server/web/web_server.h"

#include <future>

#include <fmt/core.h>
#include <httplib.h>

#include "server/backend/checks.h"
#include "server/web/request_budget.h"

namespace quib::server {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr const char* kJson = "application/json";
constexpr size_t kMaxPathLength = 64;

/// With a pool of fixed size, a few idle or slow clients would make all others wait.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    // Blocks the caller while kMaxConnections are open, so further connections wait to be accepted
    // instead of getting threads.
    void enqueue(std::function<void()> serve) override {
        // Each address holds few (RequestBudget), and one beyond those has a thread only briefly.
        constexpr size_t kMaxConnections = 4000;
        const auto hasEnded = [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        // Ended connections are swept out before each count, since nothing else removes them while
        // the server runs.
        while (connections.remove_if(hasEnded), connections.size() >= kMaxConnections) {
            // Waits only briefly for the oldest, because any other may end sooner.
            connections.front().wait_for(std::chrono::milliseconds(10));
        }
        // The launch policy matters: a deferred task would not run until somebody waited for it.
        connections.push_back(std::async(std::launch::async, std::move(serve)));
    }
    // The destructor of a future from std::async waits for its task, so this returns only when the
    // last connection has ended.
    void shutdown() override { connections.clear(); }

private:
    std::list<std::future<void>> connections;
};

void ServeOperation(Service& service, const Request& request, Response& response) {
    if (request.body.size() > backend::kMaxBodyBytes) {
        response.status = 413;
        return;
    }
    constexpr std::string_view kScheme = "Bearer ";
    const std::string authorization = request.get_header_value("Authorization");
    // A missing header or another scheme gives an empty token, and the service still gets the
    // request.
    const std::string token =
        authorization.starts_with(kScheme) ? authorization.substr(kScheme.size()) : "";
    const Service::Answer answer =
        service.Serve({request.matches.str(1), request.body, token, SenderOf(request.remote_addr)});
    response.status = answer.httpStatus;
    response.set_content(answer.body, kJson);
}

/// The form posts back to its own address, so the page never has to repeat the token.
void ShowResetPage(Response& response, std::string_view message, bool withForm) {
    constexpr const char* kForm =
        "<form method=post><input type=password name=password minlength=6 maxlength=100 required "
        "autocomplete=new-password autofocus> <button>Set password</button></form>";
    // The page's address contains the token, so the page must not be cached, nor its address
    // passed on as a referrer.
    response.set_header("Cache-Control", "no-store");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_content(
        fmt::format("<!doctype html><meta name=viewport content='width=device-width'>"
                    "<title>Quib</title><body style='font:18px sans-serif;margin:3em'>"
                    "<h1>Quib</h1><p>{}</p>{}",
                    message, withForm ? kForm : ""),
        "text/html; charset=utf-8");
}

void ResetPassword(Service& service, const Request& request, Response& response) {
    try {
        // The token comes from the address's query and the password from the posted form; the
        // library offers both as parameters.
        service.ResetPassword(request.get_param_value("token"),
                              request.get_param_value("password"));
        ShowResetPage(response, "Your password has been changed. You can log in now.", false);
    } catch (const Refusal& refusal) {
        response.status = 400;
        // Only a refused password brings the form back for another try. After any other refusal
        // the message stands alone.
        ShowResetPage(response, refusal.what(),
                      refusal.code == backend::ErrorCode::InvalidPassword);
    }
}

/// A compressed body could grow far beyond the limit on its size.
Routing RefuseOddRequests(const Request& request, Response& response) {
    if (request.path.size() <= kMaxPathLength && !request.has_header("Content-Encoding")) {
        return Routing::Unhandled;
    }
    // The body stays empty, so FinishAnswer adds the message and ends the connection.
    response.status = 400;
    return Routing::Handled;
}

/// Explains what the HTTP layer refused, and ends the connection, whose state is then unknown.
void FinishAnswer(const Request&, Response& response) {
    // A body means that a handler refused the request itself, as when ServeOperation passes on an
    // error from the service, so the connection can go on. An error without one, such as the 413
    // there, is explained below.
    if (response.status < 400 || !response.body.empty()) return RequestBudget::Renew();
    const char* message = response.status == 413   ? "The request is too long."
                          : response.status == 404 ? "There is nothing at this address."
                          : response.status >= 500 ? "The server has a problem."
                                                   : "The request is malformed or came too slowly.";
    response.set_content(backend::ToJson(backend::Error{.message = message}), kJson);
    // Only reads fail from here on, so this answer can still be sent.
    RequestBudget::Exhaust();
}

}  // namespace

// Derived from the library's server to reach its listening socket, and to keep the thread that
// accepts connections beside it.
class WebServer::Listener : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    std::jthread thread;

    // Returns the port really bound, which for port 0 is the one that the system picked, and
    // throws if there is none.
    int Bind(const std::string& address, int port) {
        // The library's default lets a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_tcp_nodelay(true);
        const int bound = port == 0                     ? bind_to_any_port(address)
                          : bind_to_port(address, port) ? port
                                                        : -1;
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on TCP port {}", port));
        ::listen(svr_sock_, SOMAXCONN);  // The library's backlog is five.
        return bound;
    }
};

WebServer::WebServer(Service& service, const OperatorFiles& files, const Certificate& certificate,
                     const std::string& bindAddress, int wantedPort)
    : listener(
          std::make_unique<Listener>(certificate.chainFile.c_str(), certificate.keyFile.c_str())) {
    Listener& http = *listener;
    if (!http.is_valid()) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                             certificate.chainFile.string(),
                                             certificate.keyFile.string()));
    }
    SSL_CTX_set_min_proto_version(http.ssl_context(), TLS1_2_VERSION);
    const AddressLimits& limits = files.Settings().limitsPerAddress;
    // A negative setting counts as 0, which admits nobody; cast directly, -1 would become a huge
    // limit.
    RequestBudget::Enforce(
        *http.ssl_context(), static_cast<size_t>(std::max<int64_t>(limits.webConnections, 0)),
        static_cast<size_t>(std::max<int64_t>(limits.webConnectionsWhenBusy, 0)));
    // The library takes a plain pointer and deletes the queue itself, hence the release.
    http.new_task_queue = [] { return std::make_unique<ThreadPerConnection>().release(); };
    http.set_payload_max_length(backend::kMaxBodyBytes);
    http.set_keep_alive_max_count(10'000);
    // An idle connection occupies a thread and one of its sender's seats, so it is dropped after
    // two seconds.
    http.set_keep_alive_timeout(2);

    http.set_pre_routing_handler(RefuseOddRequests);
    // The cast picks one of two overloads, the one for handlers that return nothing.
    http.set_error_handler(httplib::Server::Handler(FinishAnswer));
    http.set_post_routing_handler([](const Request&, Response& response) {
        // Errors are left to FinishAnswer, which has run by now; renewing here for them would undo
        // its Exhaust.
        if (response.status < 400) RequestBudget::Renew();
    });
    http.set_exception_handler([](const Request&, Response& response, std::exception_ptr error) {
        // The details go to the log alone; the client gets FinishAnswer's general message.
        response.status = 500;
        try {
            std::rethrow_exception(std::move(error));
        } catch (const std::exception& thrown) {
            fmt::print(stderr, "{}\n", thrown.what());
        }
    });

    // The captured word is the operation's name, which ServeOperation reads as the first match.
    // The handlers hold references, so the service and the files must outlive this server.
    http.Post("/v1/(\\w+)", [&service](const Request& request, Response& response) {
        ServeOperation(service, request, response);
    });
    http.Get("/settings", [&files](const Request&, Response& response) {
        response.set_content(files.RemoteSettings(), kJson);
    });
    http.Get("/reset", [](const Request&, Response& response) {
        ShowResetPage(response, "Choose a new password.", true);
    });
    http.Post("/reset", [&service](const Request& request, Response& response) {
        ResetPassword(service, request, response);
    });
    // Comes last, so that every handler is in place before a client can connect. The relay is
    // given the same port number.
    port = http.Bind(bindAddress, wantedPort);
}

WebServer::~WebServer() {
    // Stopping makes the listening call return, so the join can end. There is no thread to join if
    // Start was never called, as when the relay finds its port taken.
    listener->stop();
    if (listener->thread.joinable()) listener->thread.join();
}

void WebServer::Start() {
    listener->thread = std::jthread([this] { listener->listen_after_bind(); });
    // Stopping has no effect on a listener that is not running yet.
    while (!listener->is_running()) std::this_thread::yield();
}

}  // namespace quib::server
