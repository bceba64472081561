/// The client of the backend (accounts, money, cloud saves, friends).
///
///     Backend::Send(this, backend::AddFriend{name}, [this](const backend::Done&) { Refresh(); },
///                   [this](const backend::Error& error) { Show(error.Report()); });
///
/// Requests reach the server in the order of sending. Exactly one of a request's two callbacks
/// runs, on the main thread in a later frame, unless its owner has been destroyed by then. A result
/// that is a Login signs the client in, and it renews its token by itself.
#pragma once

#include <functional>
#include <string>

#include "platform/client_settings.h"
#include "platform/http.h"
#include "platform/scene/handle.h"
#include "protocol/backend_messages.h"

namespace quib {

class Backend {
public:
    using OnError = std::function<void(const backend::Error&)>;

    /// The application owns the one instance.
    Backend();
    ~Backend();
    void Update();

    static const ClientSettings& Settings();
    static bool HasServer() { return Settings().server.has_value(); }
    static bool IsLoggedIn();
    /// Empty while signed out.
    static const std::string& PlayerId();
    /// No request is under way.
    static bool IsIdle();

    /// With no owner the callbacks always run.
    template <class Request>
    static void Send(const Object* owner, const Request& request,
                     std::function<void(const typename Request::Result&)> onSuccess = {},
                     OnError onError = {}) {
        using Result = Request::Result;
        const auto accept = [onSuccess = std::move(onSuccess)](std::string_view body,
                                                               bool isWanted) {
            const std::optional<Result> result = backend::FromJson<Result>(body);
            if (!result) return false;
            if constexpr (std::same_as<Result, backend::Login>) TakeLogin(*result);
            if (isWanted && onSuccess) onSuccess(*result);
            return true;
        };
        Post(owner, Request::kName, backend::ToJson(request), accept, std::move(onError));
    }

    /// A plain GET, for the remote settings. A path such as "/settings" is on the server.
    static void Get(const Object& owner, const std::string& urlOrPath, HttpQueue::Receiver receive);

private:
    /// Takes a successful answer; false when it cannot be read.
    using Acceptor = std::function<bool(std::string_view body, bool isWanted)>;

    static void Post(const Object* owner, const char* operation, std::string json, Acceptor accept,
                     OnError onError);
    static void TakeLogin(const backend::Login& login);

    ClientSettings settings = ClientSettings::Load();
    std::string playerId;
    std::string token;
    int64_t renewAt = 0;  ///< Seconds since 1970.
    HttpQueue operations;
    HttpQueue downloads;
};

}  // namespace quib
