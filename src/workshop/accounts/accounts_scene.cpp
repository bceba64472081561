/*
 * Builds a screen for trying the log-in and the cloud's data by hand, with a card of account
 * actions beside a card that edits single keys. BuildAccounts first sets up the components that
 * stand outside the screen, then calls BuildScreen, which is also registered as the scene
 * "Splash1". The buttons look up their components when tapped, so those must exist by then.
 * Answers to a log-in come back as static events, which ShowOutcomes turns into the text of one
 * status label.
 */
#include "content/screens/loading_screen.h"
#include "content/ui/kit.h"
#include "online/cloud/currency_ledger.h"
#include "online/messaging_auth.h"
#include "online/save_game_state_manager.h"
#include "platform/backend.h"
#include "platform/http.h"
#include "platform/identity.h"
#include "platform/scene.h"
#include "workshop/accounts/backend_login.h"
#include "workshop/accounts/backend_save_game.h"
#include "workshop/accounts/facebook_login.h"
#include "workshop/accounts/game_center_login.h"
#include "workshop/accounts/home_gui.h"
#include "workshop/workshop_scene.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

constexpr Vector2 kCardSize{455, 640};

/// The events with which one kind of request is refused, in the order of `kRefusals`.
struct Refusals {
    // The first six events pair by index with `kRefusals`. The seventh has no fixed sentence there
    // and is shown with `otherwise`.
    std::array<Event<>*, 7> events;
    const char* otherwise;
};

constexpr const char* kRefusals[] = {
    "That is no e-mail address", "That e-mail address is in use",
    "That is no user name",      "That password is too short or too long",
    "That user name is taken",   "That name is not allowed",
};

/// Every answer of the older log-in that reaches the screen at all.
void ShowOutcomes(UILabel& status) {
    using Login = BackendLogin;
    // The label is both the subscriber and the thing written to. The text is captured as a bare
    // pointer, so it must be a literal or otherwise outlive the subscription.
    const auto show = [&status](Event<>& event, const char* text) {
        event.Subscribe(&status, [&status, text] { status.text = text; });
    };
    // The rows of each family must keep the order of `kRefusals`, as nothing checks it. Index 1,
    // for example, joins the three "EmailAddressNotAvailable" events to "That e-mail address is in
    // use"; swapping two entries would show the wrong reason.
    const Refusals families[] = {
        {{&Login::OnLoginInvalidEmailAddress, &Login::OnLoginEmailAddressNotAvailable,
          &Login::OnLoginInvalidUsername, &Login::OnLoginInvalidPassword,
          &Login::OnLoginUsernameNotAvailable, &Login::OnLoginProfaneDisplayName,
          &Login::OnLoginErrorSomethingElse},
         "The log-in failed"},
        {{&Login::OnSignupInvalidEmailAddress, &Login::OnSignupEmailAddressNotAvailable,
          &Login::OnSignupInvalidUsername, &Login::OnSignupInvalidPassword,
          &Login::OnSignupUsernameNotAvailable, &Login::OnSignupProfaneDisplayName,
          &Login::OnSignupErrorSomethingElse},
         "The sign-up failed"},
        {{&Login::OnLoginFacebookInvalidEmailAddress,
          &Login::OnLoginFacebookEmailAddressNotAvailable, &Login::OnLoginFacebookInvalidUsername,
          &Login::OnLoginFacebookInvalidPassword, &Login::OnLoginFacebookUsernameNotAvailable,
          &Login::OnLoginFacebookProfaneDisplayName, &Login::OnLoginFacebookErrorSomethingElse},
         "The name was not added"},
    };
    for (const auto& [events, otherwise] : families) {
        // This covers indices 0 to 5, and the event at index 6 is left for the family's own
        // sentence below.
        for (size_t i = 0; i < std::size(kRefusals); ++i) show(*events[i], kRefusals[i]);
        show(*events.back(), otherwise);
    }
    show(Login::OnShowBackendSplash, "Nothing is saved: log in or sign up");
    show(Login::OnLoginSuccessful, "Logged in");
    show(Login::OnLoginEmailRecoverySuccess, "The recovery mail is sent");
    show(Login::OnLoginEmailRecoveryError, "No recovery mail was sent");
    show(FacebookLogin::OnLoginCancelled, "Facebook did not log anyone in");
    // GameCenterLogin raises this event itself once its wait is over, so the "Game Center" button
    // ends here too.
    show(MessagingAuth::OnFailedToAuthorize, "Game Center did not answer");
}

void AddLoginCard(Slot card) {
    kit::Title(card.Row(40), "Older log-in", "person");
    UIInput& email = kit::TextField(card.Row(), "Email", "E-mail address");
    UIInput& password = kit::TextField(card.Row(), "Password", "Password");
    UIInput& name = kit::TextField(card.Row(), "Username", "User name");
    password.isPassword = true;
    // This is read once, while the card is built. Later changes reach the label through the events
    // and the actions below. Being logged in is tested first, so the hint about the server appears
    // only when there is neither a log-in nor a server.
    const char* const state = Backend::IsLoggedIn()  ? "Logged in"
                              : Backend::HasServer() ? "Logged out"
                                                     : "No server is set; see --server";
    UILabel& status = kit::Text(card.BottomRow(28), "LoginStatus", state);
    ShowOutcomes(status);

    // The actions outlive this function. Capturing by reference still works because `email`,
    // `password`, `name` and `status` are themselves references to widgets in the card, not local
    // objects. The fields are read at the tap, so an action sends what is typed at that moment.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"Log in",
         [&] { BackendLogin::Instance()->LoginWithEmail(email.Value(), password.Value()); }},
        {"Sign up",
         [&] {
             BackendLogin::Instance()->SignupWithEmail(email.Value(), password.Value(),
                                                       name.Value());
         }},
        {"Recover", [&] { BackendLogin::Instance()->SendAccountRecoveryEmail(email.Value()); }},
        {"Facebook log-in", [] { FacebookLogin::Instance()->LoginUser(); }},
        {"Facebook sign-up", [] { FacebookLogin::Instance()->CreateUser(); }},
        {"Add the name",
         [&] { BackendLogin::Instance()->AddEmailToFacebookAccount(name.Value()); }},
        {"Invite",
         [&status] {
             // The request goes out in either case; the test after it only decides whether the
             // label explains why nothing appears.
             FacebookLogin::Instance()->AppRequest();
             if (!FacebookClient::current->IsAvailable())
                 status.text = "Inviting needs Facebook, which is not attached";
         }},
        {"Game Center", [] { Scenes::Find<GameCenterLogin>()->LoginWithGameCenter(); }},
        {"Fetch settings",
         [&status] {
             // Fetch hands on failed answers as well, so the error has to be examined here. A body
             // of 120 characters without an error shows "The settings came: 120 bytes".
             Scenes::Find<HomeGUI>()->Fetch(
                 HomeGUI::FetchType::Text, "/settings", [&status](const HttpResponse& answer) {
                     status.text = answer.error.empty() ? fmt::format("The settings came: {} bytes",
                                                                      answer.body.size())
                                                        : "No settings came";
                 });
         }},
    };
    // Two by five gives ten cells. The nine actions take the first nine, and the iterator is then
    // left on the tenth for "Share". Another action needs a larger grid, or `*cell` would read
    // past the end.
    const std::vector<Slot> cells = card.Cells(2, 5);
    auto cell = cells.begin();
    for (const auto& [caption, action] : actions)
        kit::Button(*cell++, caption, caption).onClick.Subscribe(action);
    UIButton& share = kit::Button(*cell, "Share", "Share");
    // The post goes on the button's own node because FacebookPost::Start looks for the UIButton
    // there. It subscribes by itself, so the handler below is a second one that only reports. Its
    // `appId` is left empty here, which makes the label ask for one.
    const FacebookPost& post = share.GetNode().AddComponent<FacebookPost>();
    share.onClick.Subscribe([&status, &post] {
        status.text = post.appId.empty() ? "Sharing needs a Facebook app id"
                                         : "The feed dialog is opened in the browser";
    });
}

// Hands the widgets to a BackendSaveGame on the card's node. Each handle must be set before that
// component's Start runs, since Start subscribes to the three buttons and writes the counter's
// label.
void AddDataCard(Slot card) {
    kit::Title(card.Row(40), "Cloud data", "cloud");
    auto& screen = card.GetNode().AddComponent<BackendSaveGame>();
    screen.saveKey = kit::TextField(card.Row(), "Key", "Key");
    screen.saveValue = kit::TextField(card.Row(), "Value", "Value");
    screen.saveButton = kit::Button(card.Row(), "Save", "Save", kit::Look::Primary);
    // The caption is left empty because ShowCounter writes it, through the label that is fetched
    // from the button's children on the next line.
    screen.incrementButton = kit::Button(card.Row(), "Increment", "");
    screen.incrementText = screen.incrementButton->GetNode().GetComponentInChildren<UILabel>();
    screen.pullFromCloudButton = kit::Button(card.Row(), "Pull", "Pull from the cloud");
    screen.statusText = kit::Text(card.Row(56), "DataStatus", "", GetTheme().paragraph);
}

// Builds just what belongs to the visible screen, so that it can run again each time "Splash1" is
// loaded. BackendLogin is not made here, because it keeps itself across loads and a second one
// would join it.
void BuildScreen(Node& scene) {
    Node& screen = kit::Screen(scene, "Accounts");
    Node& backdrop = AddDusk(screen, "Backdrop");
    backdrop.AddComponent<FacebookLogin>();
    backdrop.AddComponent<GameCenterLogin>();
    backdrop.AddComponent<HomeGUI>().Load();
    // The cards are docked to the middle and moved apart by half a card and half a gap each. With
    // a width of 455 that is 227.5 plus half the gap, which leaves exactly one gap between them.
    const Vector2 aside(kCardSize.x / 2 + GetTheme().gap / 2, 0);
    AddLoginCard(kit::Card(kit::Dock(screen, "Login", kit::kMiddle, kCardSize, -aside), "Card"));
    AddDataCard(kit::Card(kit::Dock(screen, "Data", kit::kMiddle, kCardSize, aside), "Card"));
}

void BuildAccounts(Node& scene) {
    auto& catalogue = scene.AddChild("Catalogue").AddComponent<TruckAndLevelManager>();
    // One truck and one level are the whole catalogue of this scene.
    catalogue.truckList = {"ZEre"};
    catalogue.levels = {{.name = "Level1"}};
    Node& cloud = scene.AddChild("Cloud");
    cloud.AddComponent<SaveGameStateManager>();
    cloud.AddComponent<CurrencyLedger>();
    scene.AddChild("OlderLogin").AddComponent<BackendLogin>();
    BuildScreen(scene);
    // An automatic log-in goes on to start the game, which here is this screen again.
    Scenes::Register("Splash1", BuildScreen);
}

const WorkshopScene kScene("accounts", "The older log-in, and the cloud's data by hand",
                           BuildAccounts);

}  // namespace
}  // namespace quib
