#include "support/bad_network.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "platform/text.h"
#include "server/web/certificate.h"

namespace quib {
namespace {

/// Up to the next blank or line end; empty when `label` does not occur.
std::string WordAfter(const std::string& text, std::string_view label) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return "";
    const size_t begin = at + label.size();
    return text.substr(begin, text.find_first_of(" \r", begin) - begin);
}

std::optional<HttpRequest> ReadRequest(SSL& connection, const ServerAddress& server) {
    std::string head;
    for (char next; !head.ends_with("\r\n\r\n"); head += next) {
        if (SSL_read(&connection, &next, 1) != 1) return std::nullopt;
    }
    std::string body(ParseInt(WordAfter(head, "Content-Length: ")).value_or(0), ' ');
    for (size_t done = 0, count = 0; done < body.size(); done += count) {
        if (!SSL_read_ex(&connection, &body[done], body.size() - done, &count)) return std::nullopt;
    }
    HttpRequest request{server.Url(WordAfter(head, " ")), server.pin};
    request.bearerToken = WordAfter(head, "Bearer ");
    if (head.starts_with("POST")) request.json = body;
    return request;
}

}  // namespace

BadNetwork::BadNetwork(ServerAddress serverAddress)
    : server(std::move(serverAddress)),
      tls(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free),
      listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const auto certificate = server::Certificate::SelfSigned(keyFolder.Path());
    SSL_CTX_use_certificate_chain_file(tls.get(), certificate.chainFile.c_str());
    SSL_CTX_use_PrivateKey_file(tls.get(), certificate.keyFile.c_str(), SSL_FILETYPE_PEM);

    sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    const int yes = 1;
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (bind(listener, reinterpret_cast<sockaddr*>(&local), size) != 0)
        throw std::runtime_error("no free port");
    listen(listener, SOMAXCONN);
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
    address = {"127.0.0.1", ntohs(local.sin_port), certificate.pin};

    thread = std::thread([this] {
        for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;
             close(client))
            Serve(client);
    });
}

BadNetwork::~BadNetwork() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void BadNetwork::Impose(Fate newFate, std::string operation) {
    const std::scoped_lock lock(mutex);
    fate = newFate;
    victim = std::move(operation);
}

int BadNetwork::DeliverLateRequests() {
    const std::scoped_lock lock(mutex);
    int count = 0;
    for (; !late.empty(); late.pop_back(), ++count) upstream.Perform(late.back());
    return count;
}

void BadNetwork::Serve(int client) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> connection(SSL_new(tls.get()), &SSL_free);
    SSL_set_fd(connection.get(), client);
    if (SSL_accept(connection.get()) != 1) return;
    const std::optional<HttpRequest> request = ReadRequest(*connection, server);
    const HttpResponse response = request ? Carry(*request) : HttpResponse();
    if (response.status == 0) return;
    const std::string text =
        fmt::format("HTTP/1.1 {} \r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                    response.status, response.body.size(), response.body);
    SSL_write(connection.get(), text.data(), static_cast<int>(text.size()));
}

void BadNetwork::Rewrite(std::string operation, std::function<void(std::string& body)> edit) {
    const std::scoped_lock lock(mutex);
    rewritten = std::move(operation);
    rewrite = std::move(edit);
}

HttpResponse BadNetwork::Carry(const HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    switch (request.url.ends_with(victim) ? fate : Fate::Delivered) {
        case Fate::Delivered: {
            HttpResponse response = upstream.Perform(request);
            if (rewrite && request.url.ends_with(rewritten)) rewrite(response.body);
            return response;
        }
        case Fate::Dropped: break;
        case Fate::Unanswered: upstream.Perform(request); break;
        case Fate::Delayed: late.push_back(request); break;
        case Fate::Repeated:
            late.push_back(request);
            upstream.Perform(request);
            return upstream.Perform(request);
    }
    return {};
}

}  // namespace quib
