#include "online/dialog/account_checks.h"
#include "online/online_test.h"
#include "online/sign_in/backend_sign_in_scheduler.h"
#include "platform/identity.h"

namespace quib {
namespace {

using testing::HasSubstr;

using SignInTest = OnlineTest;

TEST_F(SignInTest, WithoutAServerTheGameStartsAndNeverTriesAgain) {
    StartOn("phone", /*hasServer=*/false);
    EXPECT_TRUE(HasStarted());
    EXPECT_FALSE(BackendAuthentication::Instance()->backendSignInScheduler->IsRunning());
}

/// Refuses at once, as on a device without Google, and counts the tries.
struct CountedGoogle : PlayGamesClient {
    int tries = 0;
    void Authenticate(const Answer& answer) override {
        ++tries;
        answer(false, "unavailable");
    }
};

TEST_F(SignInTest, ANewDeviceStartsSignedOutKeepsAskingAndIsKnownOnceItHasAnAccount) {
    auto google = std::make_unique<CountedGoogle>();
    const CountedGoogle& googleTries = *google;
    PlayGamesClient::current = std::move(google);
    std::vector<bool> authorized;
    MessagingAuth::OnBackendAuthorized.Subscribe(
        [&](bool isFromStart) { authorized.push_back(isFromStart); });
    int unknown = 0;
    MessagingAuth::OnLoginWithAndroidErrorSomethingElse.Subscribe([&] { ++unknown; });

    StartOn("phone");
    EXPECT_TRUE(HasStarted());
    EXPECT_FALSE(Backend::IsLoggedIn());
    EXPECT_EQ(authorized, std::vector{true});
    EXPECT_EQ(unknown + googleTries.tries, 0);
    EXPECT_TRUE(BackendAuthentication::Instance()->backendSignInScheduler->IsRunning());

    // The first try comes a minute after the start, and the next half a minute later.
    for (const auto& [seconds, tries] : {std::pair(58.0f, 1), {28.0f, 2}}) {
        RunSeconds(seconds);
        Settle();
        EXPECT_EQ(unknown, tries);
        EXPECT_EQ(googleTries.tries, tries);
    }
    EXPECT_EQ(authorized, std::vector{true});
    EXPECT_FALSE(Dialog().playerSelection->IsActive());

    MessagingAuth::OnCreateAccount();
    Settle();
    ASSERT_TRUE(Backend::IsLoggedIn());
    const std::string player = Backend::PlayerId();
    RunSeconds(60);
    EXPECT_FALSE(BackendAuthentication::Instance()->backendSignInScheduler->IsRunning());

    StartOn("phone");
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Backend::PlayerId(), player);
    EXPECT_TRUE(BackendAuthentication::Instance()->multiplayerServiceStatus.online);
}

TEST_F(SignInTest, AnAccountAskedForWhileTheServerIsAwayLeavesTheGameAsItWas) {
    StartOn("phone");
    int authorized = 0;
    MessagingAuth::OnBackendAuthorized.Subscribe([&](bool) { ++authorized; });
    server.Stop();
    MessagingAuth::OnCreateAccount();
    Settle();
    EXPECT_EQ(authorized, 0);
    EXPECT_FALSE(Backend::IsLoggedIn());
    EXPECT_TRUE(HasStarted());

    server.Start();
    MessagingAuth::OnCreateAccount();
    Settle();
    EXPECT_EQ(authorized, 1);
    EXPECT_TRUE(Backend::IsLoggedIn());
}

TEST_F(SignInTest, AGameStartedOfflineSignsInWhenTheServerIsBack) {
    SignUpOn("phone");
    server.Stop();
    StartOn("phone");
    EXPECT_TRUE(HasStarted());
    RunSeconds(70);
    server.Start();
    EXPECT_FALSE(RunUntil(Backend::IsLoggedIn, 15));
    EXPECT_TRUE(RunUntil(Backend::IsLoggedIn, 10));
    EXPECT_EQ(BackendAuthentication::UserName(), "Ada");
}

TEST_F(SignInTest, AReturningPlayerIsToldWhatIsWrongUntilHeGetsIn) {
    SignUpOn("phone");
    StartOn("tablet");
    CloudSaveDialogUI& dialog = Dialog();
    // The menus have the way back out, and then in again.
    MessagingAuth::OnLoginFromMultiplayerMenuPressed();
    Settle();
    Press(*dialog.backendSplashBackButton);
    EXPECT_FALSE(dialog.backendSplash->IsActive());
    EXPECT_FALSE(dialog.playerSelection->IsActive());
    MessagingAuth::OnLoginFromMultiplayerMenuPressed();
    Settle();
    Press(*dialog.loginButton);

    Fill(*dialog.loginEmailField, "ada@example");
    // What the form finds by itself, it shows without telling anyone.
    int raised = 0;
    MessagingAuth::OnAddUsernamePasswordErrorInvalidEmailAddress.Subscribe([&] { ++raised; });
    Press(*dialog.loginLoginButton);
    EXPECT_THAT(ErrorText(), HasSubstr("valid e-mail"));
    EXPECT_EQ(raised, 0);
    EXPECT_NE(dialog.loginEmailField->activeTextColor, kBlack);
    EXPECT_TRUE(dialog.loginEmailInvalid->GetNode().IsActive());
    EXPECT_FALSE(dialog.loginPasswordInvalid->GetNode().IsActive());

    Fill(*dialog.loginEmailField, kEmail);
    EXPECT_EQ(ErrorText(), "");
    EXPECT_FALSE(dialog.loginEmailInvalid->GetNode().IsActive());
    Fill(*dialog.loginPasswordField, "wrong horse");
    Press(*dialog.loginLoginButton);
    EXPECT_THAT(ErrorText(), HasSubstr("Wrong e-mail address or password"));
    EXPECT_EQ(UIInput::Selected(), dialog.loginPasswordField);
    Press(*dialog.loginResetPasswordButton);
    EXPECT_THAT(ErrorText(), HasSubstr("sends no mail"));

    Fill(*dialog.loginPasswordField, kPassword);
    Strike("enter");
    Settle();
    EXPECT_TRUE(Backend::IsLoggedIn());
    EXPECT_FALSE(dialog.loginPanel->IsActive());
    StartOn("tablet");
    EXPECT_EQ(BackendAuthentication::UserName(), "Ada");

    for (const LogLevel level : {LogLevel::Info, LogLevel::Error}) {
        EXPECT_THAT(TakeLog(level), testing::Not(testing::Contains(HasSubstr("horse"))));
    }
}

TEST_F(SignInTest, ANameCountsOnlyOnceItIsGranted) {
    SignUpOn("phone");
    StartOn("tablet");
    MessagingAuth::OnCreateAccount();
    Settle();
    int refusals = 0;
    MessagingAuth::OnAddUsernamePasswordErrorUsernameNotAvailable.Subscribe([&] { ++refusals; });
    for (const auto& [wanted, granted] : {std::pair("Ada", ""), {"Grace", "Grace"}}) {
        MessagingAuth::OnCreateUsernamePressed(wanted);
        Settle();
        EXPECT_EQ(BackendAuthentication::UserName(), granted);
        EXPECT_EQ(BackendAuthentication::Instance()->userInfoPayload.displayName, granted);
    }
    EXPECT_EQ(refusals, 1);
}

TEST_F(SignInTest, APlayerWhoChoosesNoNameGoesOnWithout) {
    StartOn("phone");
    MessagingAuth::OnCreateAccount();
    Settle();
    MessagingAuth::OnBackendAuthorizedButNoUsername();
    Settle();
    ASSERT_TRUE(Dialog().createUsernamePanel->IsActiveInHierarchy());
    Press(*Dialog().createBackButton);
    Press(*Dialog().backendLoginCancelledOkayButton);
    EXPECT_FALSE(Dialog().createUsernamePanel->IsActive());
    EXPECT_FALSE(Dialog().backendLoginCancelledPanel->IsActive());
    EXPECT_TRUE(Backend::IsLoggedIn());
}

TEST_F(SignInTest, ASilentGoogleAndARefusedFacebookLeaveThePlayerSignedOutWithTheDialog) {
    struct SilentGoogle : PlayGamesClient {
        void Authenticate(const Answer&) override {}
    };
    struct WillingFacebook : FacebookClient {
        bool IsAvailable() const override { return true; }
        bool IsInitialized() const override { return true; }
        bool IsLoggedIn() const override { return true; }
        void LogIn(const std::vector<std::string>&,
                   const std::function<void(const Answer&)>& answer) override {
            answer({.accessToken = "token"});
        }
    };
    PlayGamesClient::current = std::make_unique<SilentGoogle>();
    FacebookClient::current = std::make_unique<WillingFacebook>();

    // Google is asked after the first try in the background, and never answers.
    StartOn("phone");
    RunSeconds(65);
    EXPECT_FALSE(Dialog().playerSelection->IsActive());
    MessagingAuth::OnLoginFromMultiplayerMenuPressed();
    Settle();
    Press(*Dialog().facebookLoginButton);
    Press(*Dialog().loginFacebookButton);
    EXPECT_THAT(ErrorText(), HasSubstr("Facebook did not"));
}

// Where Facebook cannot work, both of its ways in are greyed out and say so before any press, and
// a press does nothing.
TEST_F(SignInTest, WhereFacebookCannotWorkItsButtonsSaySoBeforeTheyArePressed) {
    StartOn("phone");
    MessagingAuth::OnLoginFromMultiplayerMenuPressed();
    Settle();
    CloudSaveDialogUI& dialog = Dialog();
    for (const UIButton* button : {&*dialog.facebookLoginButton, &*dialog.facebookSignupButton}) {
        SCOPED_TRACE(button->GetNode().name);
        EXPECT_FALSE(button->IsEnabled());
        EXPECT_EQ(button->GetNode().GetComponentInChildren<UILabel>(Search::All)->text,
                  "Facebook: not available");
    }
    Press(*dialog.facebookLoginButton);
    EXPECT_FALSE(dialog.loginFacebookPanel->IsActive());
    EXPECT_EQ(ErrorText(), "");
}

TEST(AccountChecksTest, NamesAndAddresses) {
    using enum UsernameProblem;
    const std::pair<std::string, UsernameProblem> names[] = {
        {"", TooShort},
        {"ab", TooShort},
        {"123", None},
        {std::string(20, 'A'), None},
        {std::string(21, 'a'), TooLong},
        {"a_b", InvalidCharacters},
        {"Zoë", InvalidCharacters},
        // Lengths are in UTF-16 units: one emoji is two of them.
        {"a\U0001F69A", InvalidCharacters},
        {std::string(19, 'a') + "\U0001F69A", TooLong},
    };
    for (const auto& [name, problem] : names) EXPECT_EQ(CheckUsername(name), problem) << name;

    for (const char* good :
         {"a@b.cd", "first.last+x@a-1.b.org.", "\"Odd One\"@b.cd", "zoë@bücher.de"}) {
        EXPECT_TRUE(IsEmailAddress(good)) << good;
    }
    for (const char* bad : {"", "A@b.cd", "a@b.c1", "a@bcd", "a..b@c.de", "a@-b.cd", "a b@c.de"}) {
        EXPECT_FALSE(IsEmailAddress(bad)) << bad;
    }
    std::string manyLabels = "a@";
    for (int i = 0; i < 100; ++i) manyLabels += "a.";
    EXPECT_FALSE(IsEmailAddress(manyLabels + "!"));
}

}  // namespace
}  // namespace quib
