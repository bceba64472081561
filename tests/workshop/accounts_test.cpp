/*
 * Takes the workshop's accounts scene through sign-up, log-in, restart and cloud save, and checks
 * the identifiers and links that the older log-ins make. OpenOn chooses a device and opens the
 * scene, and has to come before anything that uses the scene's components. After that SignUp or
 * the scene's own buttons do the work, and the results are read from Backend, Preferences, the log
 * or the status label. The last two tests call their functions directly and open no scene.
 */
#include "content/content.h"
#include "online/online_test.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "workshop/accounts/backend_login.h"
#include "workshop/accounts/backend_save_game.h"
#include "workshop/accounts/facebook_login.h"
#include "workshop/accounts/game_center_login.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

class OlderLoginTest : public OnlineTest {
protected:
    // Opening the scene a second time for the same device plays a restart of the game there: what
    // the first run stored is what the second one finds.
    void OpenOn(const std::string& device) {
        SwitchTo(device);
        RegisterContent();
        WorkshopScene::Named("accounts").Open();
        Settle();
    }
    void SignUp(const std::string& password) {
        BackendLogin::Instance()->SignupWithEmail(kEmail, password, "Ada");
        Settle();
    }
    // It is looked up anew at each call, because a reference kept from before another OpenOn could
    // belong to the scene that was open then.
    static BackendSaveGame& Data() { return *Scenes::Find<BackendSaveGame>(); }
};

TEST_F(OlderLoginTest, ASignUpIsRememberedForTheNextStart) {
    OpenOn("desk");
    int refusals = 0;
    BackendLogin::OnSignupInvalidPassword.Subscribe([&] { ++refusals; });
    SignUp("abc");
    EXPECT_EQ(refusals, 1);
    SignUp(kPassword);
    EXPECT_THAT(Preferences::GetString("BackendPassword"),
                testing::Not(testing::HasSubstr("horse")));

    OpenOn("desk");
    EXPECT_TRUE(Backend::IsLoggedIn() && HasStarted());
    // With the server stopped the remembered log-in cannot succeed, but the game must start all
    // the same.
    server.Stop();
    OpenOn("desk");
    EXPECT_TRUE(!Backend::IsLoggedIn() && HasStarted());
}

TEST_F(OlderLoginTest, EveryAnswerReachesTheStatusLine) {
    OpenOn("desk");
    Node& screen = *Scenes::FindNode("Accounts");
    const auto field = [&](const char* name) -> UIInput& {
        return *screen.FindDeep(name)->GetComponent<UIInput>();
    };
    struct Case {
        const char* email;
        const char* username;
        const char* password;
        const char* button;
        const char* status;
    };
    // The order of the rows matters. The third one creates the account, and the two after it are
    // refused because its address or its name is then in use; the wrong password further down is
    // also tried against that account.
    const Case kCases[] = {
        {"not-an-address", "Ada", kPassword, "Sign up", "That is no e-mail address"},
        {kEmail, "Ada", "abc", "Sign up", "That password is too short or too long"},
        {kEmail, "Ada", kPassword, "Sign up", "Logged in"},
        {kEmail, "Bea", kPassword, "Sign up", "That e-mail address is in use"},
        {"bea@example.org", "Ada", kPassword, "Sign up", "That user name is taken"},
        {kEmail, "Ada", "wrong horse", "Log in", "The log-in failed"},
        {kEmail, "Cyrus", kPassword, "Add the name", "The name was not added"},
        {kEmail, "Ada", kPassword, "Facebook log-in", "Facebook did not log anyone in"},
        {kEmail, "Ada", kPassword, "Invite", "Inviting needs Facebook, which is not attached"},
        {kEmail, "Ada", kPassword, "Share", "Sharing needs a Facebook app id"},
        {kEmail, "Ada", kPassword, "Recover", "No recovery mail was sent"},
    };
    for (const auto& [email, username, password, button, status] : kCases) {
        Fill(field("Email"), email);
        Fill(field("Username"), username);
        Fill(field("Password"), password);
        Press(*screen.FindDeep(button)->GetComponent<UIButton>());
        EXPECT_EQ(screen.FindDeep("LoginStatus")->GetComponent<UILabel>()->text, status)
            << button << " with " << email << ", " << username;
    }
}

TEST_F(OlderLoginTest, APullKeepsTheSideWithTheHigherCounter) {
    OpenOn("desk");
    SignUp(kPassword);
    Press(*Data().incrementButton);
    Fill(*Data().saveKey, "money");
    Fill(*Data().saveValue, "5");
    Press(*Data().saveButton);

    for (const auto& [cloudCounter, money] : {std::pair("1", "5"), {"2", "77"}}) {
        // The cloud is written directly, past the scene. Its money is 77 in both rounds, so the
        // counter alone decides: the press above brought the local one to 1, so a cloud counter of
        // 1 is not higher and the local 5 stays, while 2 wins and brings 77.
        Backend::Send(nullptr, backend::UpdateUserData{
                                   {{"transactionIndex", cloudCounter}, {"money", "77"}}});
        Press(*Data().pullFromCloudButton);
        EXPECT_EQ(Preferences::GetString("money"), money);
        EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("Got user data:"));
    }
}

TEST_F(OlderLoginTest, APlayerWhomGameCenterDoesNotNameKeepsOneMadeUpIdentifier) {
    const auto identify = GameCenterLogin::GetGameCenterUniqueIdentifier;
    EXPECT_EQ(identify("G:123"), "G:123");
    // The placeholder is recognised whatever its case and the spaces around it. Both spellings
    // must give the same identifier, so it has to be kept after it is first made up.
    const std::string madeUp = identify(" unavailable player IDENTIFICATION ");
    EXPECT_THAT(madeUp, testing::MatchesRegex("[A-Z0-9]{8}(-[A-Z0-9]{4}){3}-[A-Z0-9]{12}"));
    EXPECT_EQ(identify("Unavailable Player Identification"), madeUp);
}

TEST_F(OlderLoginTest, ASharedTextCannotCutTheQuery) {
    std::string opened;
    Device::browser = [&](const std::string& url) { opened = url; };
    FacebookPost().ShareToFacebook({.message = "mud & rocks", .link = "https://a.example/?b=c"});
    // Unescaped, the & in the message would end that parameter and begin another, and the link's
    // own ? and = would mix with the query's. A field left empty still appears, as name does here.
    EXPECT_THAT(opened,
                testing::HasSubstr(
                    "&message=mud%20%26%20rocks&link=https%3A%2F%2Fa.example%2F%3Fb%3Dc&name=&"));
}

}  // namespace
}  // namespace quib
