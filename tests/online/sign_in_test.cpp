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

TEST_F(SignInTest, ANewDeviceIsAskedOnceAndThenKnown) {
    StartOn("phone");
    EXPECT_FALSE(HasStarted());
    EXPECT_EQ(ErrorText() + Dialog().deviceErrorLabel->text, "");
    Press(*Dialog().newPlayerButton);
    EXPECT_TRUE(HasStarted());
    const std::string player = Backend::PlayerId();

    StartOn("phone");
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Backend::PlayerId(), player);
    EXPECT_TRUE(BackendAuthentication::Instance()->multiplayerServiceStatus.online);
}

TEST_F(SignInTest, AServerThatGoesAwayDuringTheChoiceDoesNotHoldTheGameUp) {
    StartOn("phone");
    server.Stop();
    Press(*Dialog().newPlayerButton);
    EXPECT_TRUE(HasStarted());
    EXPECT_FALSE(Backend::IsLoggedIn());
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
    Press(*dialog.returningPlayerButton);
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
    EXPECT_TRUE(HasStarted());
    StartOn("tablet");
    EXPECT_EQ(BackendAuthentication::UserName(), "Ada");

    for (const LogLevel level : {LogLevel::Info, LogLevel::Error}) {
        EXPECT_THAT(TakeLog(level), testing::Not(testing::Contains(HasSubstr("horse"))));
    }
}

TEST_F(SignInTest, ANameCountsOnlyOnceItIsGranted) {
    SignUpOn("phone");
    StartOn("tablet");
    Press(*Dialog().newPlayerButton);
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

TEST_F(SignInTest, APlayerWhoChoosesNoNameStillGetsIntoTheGame) {
    StartOn("phone");
    Dialog().playerSelection->SetActive(false);
    MessagingAuth::OnBackendAuthorizedButNoUsername();
    Settle();
    Press(*Dialog().createBackButton);
    Press(*Dialog().backendLoginCancelledOkayButton);
    EXPECT_TRUE(HasStarted());
}

TEST_F(SignInTest, ASilentGoogleAndARefusedFacebookLeaveThePlayerWithTheDialog) {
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

    StartOn("phone");
    EXPECT_FALSE(Dialog().playerSelection->IsActive());
    RunSeconds(2);
    Press(*Dialog().returningPlayerButton);
    Press(*Dialog().facebookLoginButton);
    Press(*Dialog().loginFacebookButton);
    EXPECT_THAT(ErrorText(), HasSubstr("Facebook did not"));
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
