/*
 * Carries the game's requests to the server and brings the answers back. The static methods work
 * on the one living Backend, which must exist before they are called. Post and Get put their
 * requests into separate queues, and Update hands out the answers of both, so it has to be called
 * regularly. It also renews the login before its token runs out.
 */
#include "platform/backend.h"

#include <ctime>

namespace quib {
namespace {

using backend::ErrorCode;

constexpr int64_t kRenewRetrySeconds = 60;

Backend* instance = nullptr;

// Only a 4xx status with a readable error in its body counts as the server's own refusal. A 500,
// or a 404 with a web page for a body, becomes Unreachable.
backend::Error ErrorOf(const HttpResponse& response) {
    const bool isRefusal = response.status / 100 == 4;
    if (const auto refusal = backend::FromJson<backend::Error>(response.body);
        isRefusal && refusal) {
        return *refusal;
    }
    return {ErrorCode::Unreachable,
            response.error.empty() ? "The answer is malformed" : response.error};
}

}  // namespace

Backend::Backend() {
    instance = this;
}

Backend::~Backend() {
    instance = nullptr;
}

void Backend::Update() {
    if (!token.empty() && std::time(nullptr) >= renewAt) {
        // Moved on before sending, so that the updates until the answer comes do not each send
        // another renewal.
        renewAt = std::time(nullptr) + kRenewRetrySeconds;
        Send(nullptr, backend::RenewToken{});
    }
    operations.Deliver();
    downloads.Deliver();
}

const ClientSettings& Backend::Settings() {
    return instance->settings;
}

bool Backend::IsLoggedIn() {
    return !instance->token.empty();
}

const std::string& Backend::PlayerId() {
    return instance->playerId;
}

bool Backend::IsIdle() {
    return instance->operations.IsIdle();
}

void Backend::Get(const Object& owner, const std::string& urlOrPath, HttpQueue::Receiver receive) {
    HttpRequest request{urlOrPath};
    // A path goes to the configured server with its pin, while a whole URL is used as it stands.
    // Without a server the request stays empty but is still queued.
    if (urlOrPath.starts_with('/')) {
        const std::optional<ServerAddress>& server = Settings().server;
        request = server ? HttpRequest{server->Url(urlOrPath), server->pin} : HttpRequest();
    }
    instance->downloads.Send(request, [life = owner.GetLife(),
                                       receive = std::move(receive)](const HttpResponse& response) {
        // The owner may be destroyed before the answer arrives, so its Life is captured and asked
        // first.
        if (life.IsAlive()) receive(response);
    });
}

void Backend::Post(const Object* owner, const char* operation, std::string json, Acceptor accept,
                   OnError onError) {
    // Kept with the request to tell later whether the login has changed since.
    const std::string token = instance->token;
    HttpRequest request{.json = std::move(json), .bearerToken = token};
    if (std::string_view(operation) == backend::LoginWithEmail::kName) {
        request.seconds += backend::LoginWithEmail::kMaxSeconds;
    }
    if (const std::optional<ServerAddress>& server = Settings().server) {
        request.url = server->Url(std::string("/v1/") + operation);
        request.pin = server->pin;
    }
    const Life life = owner ? owner->GetLife() : Life();
    instance->operations.Send(
        std::move(request), [=, accept = std::move(accept),
                             onError = std::move(onError)](const HttpResponse& response) {
            const bool isWanted = !owner || life.IsAlive();
            // `accept` also runs for a dead owner and learns of it from the flag. When it returns
            // false, the answer is handled as an error.
            if (response.error.empty() && accept(response.body, isWanted)) return;

            backend::Error error = ErrorOf(response);
            error.operation = operation;
            error.httpStatus = response.status;
            // A late refusal of an old token must not end a newer login. This comes before
            // `onError`, which therefore sees the login already dropped.
            if (error.code == ErrorCode::NotSignedIn && instance->token == token) TakeLogin({});
            if (isWanted && onError) onError(error);
        });
}

void Backend::TakeLogin(const backend::Login& login) {
    instance->playerId = login.playerId;
    instance->token = login.token;
    // Renews at half the token's life, but no sooner than a minute: 3600 seconds give 1800, and 90
    // give 60.
    instance->renewAt = std::time(nullptr) + std::max(login.tokenSeconds / 2, kRenewRetrySeconds);
}

}  // namespace quib
