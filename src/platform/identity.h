/// The outside accounts with which a player may sign in. The classes here are the desktop's, which
/// has neither and says so at once; a port or a test puts its own in their place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quib {

class FacebookClient {
public:
    struct Answer {
        bool isCancelled = false;
        std::string accessToken;  ///< Empty when there is none.
    };

    using Reply = std::function<void(const std::string& text)>;

    static std::unique_ptr<FacebookClient> current;

    /// Told whether the game can be seen, as Facebook's own screens come and go.
    std::function<void(bool isGameShown)> onHide;

    virtual ~FacebookClient() = default;

    virtual bool IsAvailable() const { return false; }
    virtual bool IsInitialized() const { return false; }
    virtual bool IsLoggedIn() const { return false; }
    virtual void Initialize(const std::function<void()>& done) { done(); }
    virtual void LogIn(const std::vector<std::string>& /*permissions*/,
                       const std::function<void(const Answer&)>& answer) {
        answer({});
    }
    virtual void LogOut() {}
    virtual void ActivateApp() {}
    /// A graph request; the answer is JSON text.
    virtual void Get(const std::string& /*query*/, const Reply& reply) { reply(""); }
    virtual void AppRequest(const std::string& /*message*/, const Reply& reply) {
        reply("unavailable");
    }
};

class PlayGamesClient {
public:
    using Answer = std::function<void(bool isSuccess, const std::string& error)>;

    static std::unique_ptr<PlayGamesClient> current;

    virtual ~PlayGamesClient() = default;

    /// Asks for the player's e-mail, an id token, a server auth code and these OAuth scopes.
    virtual void Activate(const std::vector<std::string>& /*scopes*/) {}
    virtual void Authenticate(const Answer& answer) { answer(false, "unavailable"); }
    virtual std::string ServerAuthCode() const { return {}; }
};

inline std::unique_ptr<FacebookClient> FacebookClient::current = std::make_unique<FacebookClient>();
inline std::unique_ptr<PlayGamesClient> PlayGamesClient::current =
    std::make_unique<PlayGamesClient>();

}  // namespace quib
