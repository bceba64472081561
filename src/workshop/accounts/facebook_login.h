/// Facebook's side of the older log-in, and a button that shares a post there.
#pragma once

#include <string>

#include "platform/event.h"
#include "platform/scene/singleton.h"

namespace quib {

class FacebookLogin : public Singleton<FacebookLogin> {
public:
    static inline Event<> OnLoginCancelled;

    /// Both hand Facebook's token to BackendLogin.
    void LoginUser() { LogIn(false); }
    void CreateUser() { LogIn(true); }
    /// Gives BackendLogin the player's address.
    void GetEmail();
    void AppRequest();

    void Awake() override;

private:
    void LogIn(bool createsAccount);
};

/// Makes the button on its node open Facebook's feed dialog with a test post.
class FacebookPost : public Component {
public:
    struct Story {
        std::string message, link, name, caption, description, picture, redirect;
    };

    std::string appId;
    std::string facebookHome = "https://www.facebook.com/";
    std::string testLink;
    std::string testPicture;

    void Post();
    void ShareToFacebook(const Story& story) const;

    void Start() override;
};

}  // namespace quib
