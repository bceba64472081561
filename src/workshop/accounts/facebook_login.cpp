/*
 * Obtains a Facebook token and hands it to BackendLogin, and opens the feed dialog for a test
 * post. Awake prepares the SDK, after which LogIn serves both the log-in and the creation of an
 * account. The two classes are independent of each other: FacebookPost only builds a link and
 * needs no log-in.
 */
#include "workshop/accounts/facebook_login.h"

#include "platform/device.h"
#include "platform/http.h"
#include "platform/identity.h"
#include "platform/json.h"
#include "platform/scene.h"
#include "platform/ui/widgets/button.h"
#include "workshop/accounts/backend_login.h"

namespace quib {

void FacebookLogin::Awake() {
    FacebookClient& facebook = *FacebookClient::current;
    // The client outlives this component, so a rebuilt screen finds it ready and must not
    // initialize it twice.
    if (facebook.IsInitialized()) return facebook.ActivateApp();
    // Stops the game's time while Facebook covers the game, and lets it run again afterwards.
    facebook.onHide = [](bool isGameShown) { Time::scale = isGameShown ? 1 : 0; };
    facebook.Initialize([&facebook] {
        facebook.IsInitialized() ? facebook.ActivateApp()
                                 : Log::Error("Failed to Initialize the Facebook SDK");
    });
}

void FacebookLogin::LogIn(bool createsAccount) {
    FacebookClient::current->LogIn(
        {"public_profile", "email"}, [this, createsAccount](const FacebookClient::Answer& answer) {
            // The client's state decides, not the answer, so a failed log-in is reported as
            // cancelled too.
            if (!FacebookClient::current->IsLoggedIn()) {
                Log::Info("User cancelled login");
                OnLoginCancelled();
            } else if (createsAccount) {
                // The address is asked for first, but not waited for. AddEmailToFacebookAccount
                // allows for that with its delay.
                GetEmail();
                BackendLogin::Instance()->CreateWithFacebook(answer.accessToken);
            } else {
                BackendLogin::Instance()->LoginWithFacebook(answer.accessToken);
            }
        });
}

void FacebookLogin::GetEmail() {
    FacebookClient::current->Get("me?fields=email", [](const std::string& text) {
        const auto email =
            ReadJsonRecord(text, [](const Json& me) { return me.at("email").get<std::string>(); });
        // Without a readable address the cached one is left unchanged.
        if (!email) return Log::Error("couldn't get email: {}", text);
        BackendLogin::Instance()->cachedEmail = *email;
    });
}

void FacebookLogin::AppRequest() {
    FacebookClient::current->AppRequest("Come play this great game!",
                                        [](const std::string& text) { Log::Info("{}", text); });
}

void FacebookPost::Start() {
    GetComponent<UIButton>()->onClick.Subscribe(this, &FacebookPost::Post);
}

void FacebookPost::Post() {
    Log::Info("Pressed");
    if (appId.empty()) return Log::Warning("No Facebook app id is set");
    // The values follow the order of Story's members; the last one sends the browser back to
    // Facebook's home page.
    ShareToFacebook({"default message", testLink, "Test", "More Testing", "TestBody", testPicture,
                     facebookHome});
}

void FacebookPost::ShareToFacebook(const Story& story) const {
    const std::pair<const char*, std::string> query[] = {
        {"message", story.message},
        {"link", story.link},
        {"name", story.name},
        {"caption", story.caption},
        {"description", story.description},
        {"picture", story.picture},
        {"redirect_uri", story.redirect},
    };
    // `facebookHome` must end with a slash. `app_id` opens the query, so each later parameter can
    // begin with "&".
    std::string url = fmt::format("{}dialog/feed?app_id={}", facebookHome, EscapeForUrl(appId));
    // Escaping keeps an "&" or "=" inside a value from being read as the start of another
    // parameter.
    for (const auto& [name, value] : query) url += fmt::format("&{}={}", name, EscapeForUrl(value));
    Device::OpenLink(url);
}

}  // namespace quib
