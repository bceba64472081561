/*
 * Runs sign-in from end to end: a test starts the game on one named device after another against a
 * local server, raises MessagingAuth events or taps the dialog, and lets Settle wait until the
 * backend is idle before it looks at the result. StartOn tears the application down and builds a
 * new one, so a dialog or an Instance() fetched earlier must be fetched again after it. What lasts
 * over a restart is the device's own folder, the server's accounts, and the handlers subscribed to
 * MessagingAuth. Two plain tests at the start and end cover the rounding of times and the checks
 * on names and addresses.
 */
#include <list>
#include <regex>
#include <thread>

#include "online/dialog/account_checks.h"
#include "online/online_test.h"
#include "online/sign_in/backend_sign_in_scheduler.h"
#include "platform/identity.h"
#include "support/bad_network.h"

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
    // Taken before the move: the pointer changes hands but the object stays where it is, so the
    // count can be read for as long as this client is the current one.
    const CountedGoogle& googleTries = *google;
    PlayGamesClient::current = std::move(google);
    std::vector<bool> authorized;
    // Subscribed before the start, because the start itself raises this event, with true. A later
    // entry would mean that a background try had raised it again.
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
        // StartOn has already run 2 seconds, so the first check comes at 2 + 58 + 2 = 62 seconds,
        // just after the try at 60, and the second at 62 + 28 + 2 = 92, just after the one at 90.
        RunSeconds(seconds);
        Settle();
        EXPECT_EQ(unknown, tries);
        EXPECT_EQ(googleTries.tries, tries);
    }
    // The failed tries stay in the background: they neither announce an authorization again nor
    // open the choice of new or returning player over the menus.
    EXPECT_EQ(authorized, std::vector{true});
    EXPECT_FALSE(Dialog().playerSelection->IsActive());

    MessagingAuth::OnCreateAccount();
    Settle();
    ASSERT_TRUE(Backend::IsLoggedIn());
    const std::string player = Backend::PlayerId();
    // Twice the half minute between the last tries, by which time the scheduler must have ended,
    // now that there is a log-in.
    RunSeconds(60);
    EXPECT_FALSE(BackendAuthentication::Instance()->backendSignInScheduler->IsRunning());

    // The same folder is used again, so the device is recognized and gets its old player back
    // instead of a second account.
    StartOn("phone");
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Backend::PlayerId(), player);
    EXPECT_TRUE(BackendAuthentication::Instance()->multiplayerServiceStatus.online);
}

TEST(SignInRounding, UpToTheNextQuarterHourAndAQuarterHourStays) {
    constexpr int64_t kQuarter = 15 * 60;
    constexpr int64_t kTen = 10 * 3600;
    // Ten o'clock is itself a multiple of the quarter (36000 = 40 * 900), so 10:07 and 10:14:59 go
    // up to 10:15, 10:15:00 stays, and 10:15:01 goes on to 10:30.
    for (const auto& [time, rounded] : {std::pair(kTen + 7 * 60, kTen + kQuarter),
                                        {kTen + 14 * 60 + 59, kTen + kQuarter},
                                        {kTen + kQuarter, kTen + kQuarter},
                                        {kTen + kQuarter + 1, kTen + 2 * kQuarter}}) {
        EXPECT_EQ(BackendAuthentication::RoundUp(time, kQuarter), rounded) << time;
    }
}

// Our server makes the account and its place in this game at one moment. Another server may not:
// an account without a name that came to the game in a later quarter hour must choose one first.
TEST_F(SignInTest, ANamelessAccountThatCameLaterToTheGameIsAskedForAName) {
    BadNetwork network(server.Address());
    // SwitchTo stores this address on the device, so it has to be replaced before the first start
    // for the traffic to pass through the network that rewrites it.
    address = network.Address();
    StartOn("phone");
    // Makes the account that the two starts below log in to by device; it is their answers that
    // are rewritten.
    MessagingAuth::OnCreateAccount();
    Settle();
    int asked = 0;
    MessagingAuth::OnBackendAuthorizedButNoUsername.Subscribe([&] { ++asked; });

    constexpr int64_t kTen = 1767225600 + 10 * 3600;  // 10:00 on a day in 2026, UTC.
    struct Times {
        int64_t created, cameToGame;
        bool isAsked;
    };
    // Created at 10:14, the account rounds up to 10:15. Coming to the game at 10:07 gives 10:15 as
    // well, so no name is asked for, though the two times differ. Coming at 10:16 gives 10:30, a
    // later quarter, and the name is asked for.
    for (const Times& times : {Times{kTen + 14 * 60, kTen + 7 * 60, false},
                               Times{kTen + 14 * 60, kTen + 16 * 60, true}}) {
        SCOPED_TRACE(times.cameToGame - kTen);
        // The times are captured by value, since the rewrite runs later, during StartOn, and not
        // within this call.
        network.Rewrite(backend::LoginWithDevice::kName, [times](std::string& body) {
            // The quote before the name keeps this pattern off "titleCreatedAt", which gets its
            // own time below.
            body = std::regex_replace(body, std::regex(R"("createdAt":\d+)"),
                                      fmt::format(R"("createdAt":{})", times.created));
            body = std::regex_replace(body, std::regex(R"("titleCreatedAt":\d+)"),
                                      fmt::format(R"("titleCreatedAt":{})", times.cameToGame));
        });
        asked = 0;
        StartOn("phone");
        EXPECT_EQ(asked, times.isAsked ? 1 : 0);
        EXPECT_THAT(TakeLog(LogLevel::Info),
                    testing::Contains(times.isAsked ? "No Username" : "Has Username"));
        EXPECT_EQ(Dialog().createUsernamePanel->IsActiveInHierarchy(), times.isAsked);
        // A player who still owes a name is held at Preload; the menus load once the start-up has
        // nothing more to ask.
        EXPECT_EQ(HasStarted(), !times.isAsked);
    }
}

TEST_F(SignInTest, AnAccountAskedForWhileTheServerIsAwayLeavesTheGameAsItWas) {
    StartOn("phone");
    int authorized = 0;
    // Subscribed after the start, whose own event would otherwise be counted. The 1 expected at
    // the end is then the second request for an account alone.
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
    // With the 2 seconds in StartOn this is about 72 seconds after the start, so the try at 60 has
    // failed and the next is due at 90. Waiting 15 seconds ends near 87, still signed out, and 10
    // more reach past 90.
    RunSeconds(70);
    server.Start();
    EXPECT_FALSE(RunUntil(Backend::IsLoggedIn, 15));
    EXPECT_TRUE(RunUntil(Backend::IsLoggedIn, 10));
    EXPECT_EQ(BackendAuthentication::UserName(), "Ada");
}

TEST_F(SignInTest, AReturningPlayerIsToldWhatIsWrongUntilHeGetsIn) {
    SignUpOn("phone");
    StartOn("tablet");
    // This is the menus' dialog, as the game has started. The reference serves until the StartOn
    // near the end, which destroys it.
    CloudSaveDialogUI& dialog = Dialog();
    // The menus have the way back out, and then in again.
    Dialog().ShowLoginChoice();
    Settle();
    Press(*dialog.backendSplashBackButton);
    EXPECT_FALSE(dialog.backendSplash->IsActive());
    EXPECT_FALSE(dialog.playerSelection->IsActive());
    Dialog().ShowLoginChoice();
    Settle();
    Press(*dialog.loginButton);

    // Without a dot in the domain the address fails the form's own check, so nothing needs to be
    // sent.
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
    // Typing in the field is enough to clear the message and its mark; no button is pressed in
    // between.
    EXPECT_EQ(ErrorText(), "");
    EXPECT_FALSE(dialog.loginEmailInvalid->GetNode().IsActive());
    Fill(*dialog.loginPasswordField, "wrong horse");
    Press(*dialog.loginLoginButton);
    EXPECT_THAT(ErrorText(), HasSubstr("Wrong e-mail address or password"));
    // The password field is left selected, so the player can type the next attempt at once.
    EXPECT_EQ(UIInput::Selected(), dialog.loginPasswordField);
    Press(*dialog.loginResetPasswordButton);
    EXPECT_THAT(ErrorText(), HasSubstr("sends no mail"));

    Fill(*dialog.loginPasswordField, kPassword);
    // Enter in the password field sends the form, just as the button does.
    Strike("enter");
    Settle();
    EXPECT_TRUE(Backend::IsLoggedIn());
    EXPECT_FALSE(dialog.loginPanel->IsActive());
    // The e-mail log-in has tied this device to the account, so a plain start now signs in without
    // a password.
    StartOn("tablet");
    EXPECT_EQ(BackendAuthentication::UserName(), "Ada");

    // The right and the wrong password both contain "horse", so one search shows that neither was
    // written to these logs.
    for (const LogLevel level : {LogLevel::Info, LogLevel::Error}) {
        EXPECT_THAT(TakeLog(level), testing::Not(testing::Contains(HasSubstr("horse"))));
    }
}

// Another player on the same network guesses the account's password on a few connections.
TEST_F(SignInTest, OnAGameAlreadyLinkedAnEmailSignInIsNotHeldBehindAGuesserNearby) {
    SignUpOn("phone");
    LogInOn("tablet");
    std::list<HttpConnection> connections(4);
    // Declared after the connections so that it is destroyed first: a jthread asks its thread to
    // stop and joins it, and the thread uses its connection until then.
    std::vector<std::jthread> guessers;
    for (HttpConnection& guesser : connections) {
        guessers.emplace_back([&](const std::stop_token& stop) {
            const HttpRequest guess{address.Url("/v1/LoginWithEmail"), address.pin,
                                    ToJson(backend::LoginWithEmail{kEmail, "guess"}), "",
                                    backend::LoginWithEmail::kMaxSeconds + 10};
            while (!stop.stop_requested()) guesser.Perform(guess);
        });
    }
    // Real time and not game time, as the threads run by the clock; it lets the guesses reach the
    // server before the tablet logs in. The limit of 30 seconds below is by the clock too.
    std::this_thread::sleep_for(std::chrono::seconds(3));

    int wrong = 0;
    MessagingAuth::OnLoginWithEmailAddressErrorInvalidEmailOrPassword.Subscribe([&] { ++wrong; });
    const auto began = std::chrono::steady_clock::now();
    // The tablet is linked already, and signs in by e-mail once more with the right password. That
    // must neither be answered as wrong nor wait its turn behind the guesses.
    LogInOn("tablet");
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(Backend::IsLoggedIn());
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
    for (HttpConnection& guesser : connections) guesser.Abort();
}

TEST_F(SignInTest, ANameCountsOnlyOnceItIsGranted) {
    SignUpOn("phone");
    StartOn("tablet");
    MessagingAuth::OnCreateAccount();
    Settle();
    int refusals = 0;
    MessagingAuth::OnAddUsernamePasswordErrorUsernameNotAvailable.Subscribe([&] { ++refusals; });
    // "Ada" belongs to the phone's account, so it is refused and the name stays empty in both
    // places; "Grace" is free and shows up in both. That makes one refusal in all.
    for (const auto& [wanted, granted] : {std::pair("Ada", ""), {"Grace", "Grace"}}) {
        MessagingAuth::OnCreateUsernamePressed(wanted);
        Settle();
        EXPECT_EQ(BackendAuthentication::UserName(), granted);
        EXPECT_EQ(BackendAuthentication::Instance()->userInfoPayload.displayName, granted);
    }
    EXPECT_EQ(refusals, 1);
}

TEST_F(SignInTest, ADirectRegistrationTakesWhatItIsGivenTrimmed) {
    StartOn("phone");
    MessagingAuth::OnCreateAccount();
    Settle();
    MessagingAuth::OnRegisterNewEmailUserPressed(" Grace ", "\tgrace@example.org ", " secret123\n");
    Settle();
    const BackendAuthentication& signIn = *BackendAuthentication::Instance();
    EXPECT_EQ(signIn.username, "Grace");
    EXPECT_EQ(signIn.email, "grace@example.org");
    EXPECT_EQ(signIn.password, "secret123");

    // Logging in elsewhere with the bare values shows that the server too was given the trimmed
    // ones, password included.
    StartOn("tablet");
    MessagingAuth::OnLoginEmailUserPressed("grace@example.org", "secret123");
    Settle();
    EXPECT_EQ(BackendAuthentication::UserName(), "Grace");
}

// The choice of new or returning player and the notice of a cancelled log-in stay; every form of
// the sign-in that has ended closes.
TEST_F(SignInTest, ASignInClosesItsFormsAndLeavesTheChoiceAndTheCancelledNotice) {
    StartOn("phone");
    MessagingAuth::OnCreateAccount();
    Settle();
    StartOn("phone");
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Contains("Here"))
        << "the menus' dialog starts signed in";
    CloudSaveDialogUI& dialog = Dialog();
    dialog.playerSelection->SetActive(true);
    dialog.ShowBackendLoginCancelled();
    // Raised by hand, as this server's accounts are not asked for a name by themselves. It opens
    // the name's panel, which the log-in form must then replace.
    MessagingAuth::OnBackendAuthorizedButNoUsername();
    dialog.ShowLoginChoice();
    // The name's panel lies over the choice.
    dialog.loginButton->onClick();
    EXPECT_FALSE(dialog.createUsernamePanel->IsActive());
    EXPECT_FALSE(dialog.backendSplash->IsActive());
    EXPECT_TRUE(dialog.loginPanel->IsActive());

    // The event alone is raised, with false for a sign-in outside the start, to see which panels
    // its handlers close.
    MessagingAuth::OnBackendAuthorized(false);
    EXPECT_FALSE(dialog.loginPanel->IsActive());
    EXPECT_TRUE(dialog.playerSelection->IsActive());
    EXPECT_TRUE(dialog.backendLoginCancelledPanel->IsActive());
}

TEST_F(SignInTest, APlayerWhoChoosesNoNameGoesOnWithout) {
    StartOn("phone");
    MessagingAuth::OnCreateAccount();
    Settle();
    MessagingAuth::OnBackendAuthorizedButNoUsername();
    Settle();
    ASSERT_TRUE(Dialog().createUsernamePanel->IsActiveInHierarchy());
    // Going back from the name brings up the notice of a cancelled log-in, and its button closes
    // that. The account stays logged in all the same.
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
    // With the 2 seconds in StartOn this passes the first try at 60, so Google has been asked by
    // now and its silence must leave the menus as they were.
    RunSeconds(65);
    EXPECT_FALSE(Dialog().playerSelection->IsActive());
    Dialog().ShowLoginChoice();
    Settle();
    Press(*Dialog().facebookLoginButton);
    Press(*Dialog().loginFacebookButton);
    EXPECT_THAT(ErrorText(), HasSubstr("Facebook did not"));
}

// Where Facebook cannot work, both of its ways in are greyed out and say so before any press, and
// a press does nothing.
TEST_F(SignInTest, WhereFacebookCannotWorkItsButtonsSaySoBeforeTheyArePressed) {
    StartOn("phone");
    Dialog().ShowLoginChoice();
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
    // A name needs 3 to 20 units, and the length is judged before the characters: 19 letters and
    // an emoji make 21, which is TooLong, while one letter and an emoji make 3, long enough to
    // fail on its characters.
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
    // Wrong in turn: nothing at all, a capital outside quotes, a digit in the last label, no dot
    // in the domain, two dots together, a label that begins with a hyphen, and a space outside
    // quotes.
    for (const char* bad : {"", "A@b.cd", "a@b.c1", "a@bcd", "a..b@c.de", "a@-b.cd", "a b@c.de"}) {
        EXPECT_FALSE(IsEmailAddress(bad)) << bad;
    }
    // A hundred short labels and then a character that cannot match. A check that went back to try
    // every way of dividing the labels would take far too long to reach its answer.
    std::string manyLabels = "a@";
    for (int i = 0; i < 100; ++i) manyLabels += "a.";
    EXPECT_FALSE(IsEmailAddress(manyLabels + "!"));
}

}  // namespace
}  // namespace quib
