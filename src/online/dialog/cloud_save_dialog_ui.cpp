/*
 * Runs the panels in which the player signs in, signs up or chooses a username. Plain navigation
 * follows the table in BindNavigation, while the forms set up in BindForms check their input and
 * raise a Hub event only if it passes. The outcome returns through the events that OnEnable
 * subscribes to: success hides the panels, and an error is shown with the text and fields that its
 * entry in `explanations` gives. Switch clears the last error, so an error must be shown after a
 * change of panel, not before.
 */
#include "online/dialog/cloud_save_dialog_ui.h"

#include "online/backend_authentication.h"
#include "online/dialog/account_checks.h"
#include "online/messaging_auth.h"
#include "platform/backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace quib {
namespace {

using Hub = MessagingAuth;

constexpr Color kErrorInk{1, 0, 0};
constexpr float kScrolledToEnd = 280;  ///< Design units.

/// The groups of the kinds in `fields`, one after another.
template <class Widget>
std::vector<Handle<Widget>> Pick(int fields, std::initializer_list<Handle<Widget>> email,
                                 std::initializer_list<Handle<Widget>> password,
                                 std::initializer_list<Handle<Widget>> username) {
    // The kinds have to be separate bits. kEmail | kPassword gives the first list followed by the
    // second, and 0 gives an empty result, so an error that concerns no field marks none.
    std::vector<Handle<Widget>> picked;
    if (fields & CloudSaveDialogUI::kEmail) picked.insert(picked.end(), email);
    if (fields & CloudSaveDialogUI::kPassword) picked.insert(picked.end(), password);
    if (fields & CloudSaveDialogUI::kUsername) picked.insert(picked.end(), username);
    return picked;
}

}  // namespace

void CloudSaveDialogUI::OnEnable() {
    using Self = CloudSaveDialogUI;
    // A sign-in that is neither part of the start nor asked for through ShowLoginChoice leaves the
    // panels alone.
    Hub::OnBackendAuthorized.Subscribe(this, [this](bool isFromStart) {
        if (isFromStart || isOpenedInGame) OnLoginSuccessful();
    });
    Hub::OnCreateAccountSuccessful.Subscribe(this, &Self::OnLoginSuccessful);
    Hub::OnBackendAuthorizedButNoUsername.Subscribe(this, &Self::ShowCreateUsernamePanel);
    Hub::OnFailedToAuthorize.Subscribe(this, &Self::ShowPlayerSelection);
    Hub::OnCreateAccountFromMultiplayerMenuPressed.Subscribe(this,
                                                             [this] { Switch({}, createPanel); });
    Hub::OnLoginEmailRecoverySuccess.Subscribe(
        this, [this](Hub::Text) { loginEmailRecoverySuccess->GetNode().SetActive(true); });
    for (const Explanation& explanation : explanations) {
        explanation.error->Subscribe(this, [this, explanation] { ShowError(explanation); });
    }
}

void CloudSaveDialogUI::OnDisable() {
    // Whatever OnEnable subscribes to has to be left here as well, or a disabled dialog would
    // still react to it. The explanations are walked again for the same reason, so their events
    // must not be exchanged while the dialog is enabled.
    const auto leave = [this](auto&... events) { (events.Unsubscribe(this), ...); };
    leave(Hub::OnBackendAuthorized, Hub::OnCreateAccountSuccessful,
          Hub::OnBackendAuthorizedButNoUsername, Hub::OnFailedToAuthorize,
          Hub::OnCreateAccountFromMultiplayerMenuPressed, Hub::OnLoginEmailRecoverySuccess);
    for (const Explanation& explanation : explanations) leave(*explanation.error);
}

void CloudSaveDialogUI::Start() {
    BindNavigation();
    BindForms();
    if (Backend::IsLoggedIn()) {
        backendSplash->SetActive(false);
        Log::Error("Here");
    }
}

void CloudSaveDialogUI::Update() {
    if (!scrollablePanel) return;
    // The arrow is still there at exactly 280 and goes at anything above.
    arrow->GetNode().SetActive(scrollablePanel->LocalPosition().y <= kScrolledToEnd);
}

void CloudSaveDialogUI::BindNavigation() {
    // One button's effect. An empty `from` or `to` leaves that side as it is, and without a
    // `request` only panels change. loginFacebookButton has neither panel: its click clears the
    // old error and raises the event, and its form stays open until the answer comes.
    struct Way {
        Handle<UIButton> button;
        Handle<Node> from;
        Handle<Node> to;
        const Event<>* request = nullptr;
    };
    const Way ways[] = {
        {returningPlayerButton, playerSelection, backendSplash},
        {newPlayerButton, playerSelection, {}, &Hub::OnCreateAccount},
        {loginBackButton, loginPanel, backendSplash},
        {facebookLoginButton, backendSplash, loginFacebookPanel},
        {loginFacebookButton, {}, {}, &Hub::OnLoginFacebookPressed},
        {loginFacebookBackButton, loginFacebookPanel, backendSplash},
        {facebookLoginCancelledOkayButton, facebookLoginCancelledPanel, {}},
        {cloudSaveSkippedConfirmButton, cloudSaveSkippedPanel, {}, &Hub::OnCreateAccount},
        {cloudSaveGoBackButton, cloudSaveSkippedPanel, backendSplash},
        {multiplayerCreateBackButton,
         createPanel,
         {},
         &Hub::OnCreateAccountFromMultiplayerMenuBackPressed},
        {signupButton, createPanel, signupPanel},
        {signupBackButton, signupPanel, createPanel},
        {facebookSignupButton, createPanel, signupFacebookPanel},
        {signupFacebookBackButton, signupFacebookPanel, createPanel},
    };
    for (const Way& way : ways) {
        // `way` is captured by value because the table ends with this function. The panels change
        // before the request goes out, so that an error or a panel which the request brings up at
        // once is not wiped by Switch.
        way.button->onClick.Subscribe(this, [this, way] {
            Switch(way.from, way.to);
            if (way.request) (*way.request)();
        });
    }
    // These two are not in the table because they do more than swap two fixed panels: one chooses
    // its target by isOpenedInGame, the other also hides createUsernamePanel.
    backendSplashBackButton->onClick.Subscribe(this, &CloudSaveDialogUI::HideLoginChoice);
    loginButton->onClick.Subscribe(this, &CloudSaveDialogUI::ShowLoginPanel);
}

/// The name that an account without one was asked for can wait; the player has one elsewhere.
void CloudSaveDialogUI::ShowLoginPanel() {
    createUsernamePanel->SetActive(false);
    Switch(backendSplash, loginPanel);
}

void CloudSaveDialogUI::ShowLoginChoice() {
    // Lets a sign-in during the game close the dialog, and makes the back button return to the
    // game instead of to the player selection.
    isOpenedInGame = true;
    Switch({}, backendSplash);
}

void CloudSaveDialogUI::HideLoginChoice() {
    // The flag is used up here. After ShowLoginChoice the target is empty and the splash just
    // closes; at the start of the game playerSelection takes its place.
    Switch(backendSplash, std::exchange(isOpenedInGame, false) ? Handle<Node>() : playerSelection);
}

void CloudSaveDialogUI::Switch(const Handle<Node>& from, const Handle<Node>& to) {
    ResetText();
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
}

void CloudSaveDialogUI::ShowCloudSaveSkipped() {
    Switch(backendSplash, cloudSaveSkippedPanel);
}

void CloudSaveDialogUI::LoadSplashScene() {
    Scenes::Load("Splash1");
}

void CloudSaveDialogUI::ShowPlayerSelection() {
    // A failure later in the game, or while someone is signed in, must not bring up the choice
    // between new and returning player.
    if (!Backend::IsLoggedIn() && BackendAuthentication::Instance()->isFromStart) {
        playerSelection->SetActive(true);
    }
}

// Does not go through Switch, so a panel that is open stays open beside this one. That is why
// ShowLoginPanel has to hide createUsernamePanel itself.
void CloudSaveDialogUI::ShowCreateUsernamePanel() {
    Log::Info("ShowCreateUsernamePanel");
    // Its containers may have been hidden with another form; they come back from the outside in.
    const Handle<Node> parent = createUsernamePanel->Parent();
    if (const Handle<Node> grandparent = parent ? parent->Parent() : Handle<Node>())
        grandparent->SetActive(true);
    if (parent) parent->SetActive(true);
    createUsernamePanel->SetActive(true);
}

/// The choice of new or returning player, and the notice of a cancelled log-in, are left as they
/// are: they are not about the sign-in that has just ended.
void CloudSaveDialogUI::HideAllPanels() {
    isOpenedInGame = false;
    for (const Handle<Node>& panel :
         {backendSplash, cloudSaveSkippedPanel, loginPanel, loginFacebookPanel, createPanel,
          createUsernamePanel, facebookLoginCancelledPanel, signupFacebookPanel, signupPanel}) {
        Switch(panel, {});
    }
    // Only passwords are emptied; addresses and usernames stay in their inputs.
    for (const Handle<UIInput>& password : InputsOf(kPassword)) password->SetValue("");
}

void CloudSaveDialogUI::OnLoginSuccessful() {
    if (cam) cam->SetActive(false);
    HideAllPanels();
}

void CloudSaveDialogUI::BindForms() {
    // An error speaks of the input as it was submitted, so an edit in any of the forms clears it.
    for (const Handle<UIInput>& input : InputsOf(kEmail | kPassword | kUsername)) {
        input->onChange.Subscribe(this, &CloudSaveDialogUI::ResetText);
    }
    // Enter in a form's last input does what its button does.
    const auto bind = [this](UIButton& button, UIInput& last, const std::function<void()>& submit) {
        button.onClick.Subscribe(this, submit);
        last.onSubmit.Subscribe(this, submit);
    };
    bind(*loginLoginButton, *loginPasswordField, [this] { VerifyEmailLogin(); });
    bind(*signupSignupButton, *signupPassword2Field, [this] { VerifySignup(); });
    bind(*signupFacebookSignupButton, *signupFacebookUsernameField, [this] {
        VerifyUsername(*signupFacebookUsernameField, Hub::OnRegisterFacebookUserPressed);
    });
    bind(*createUsernameButton, *createUsernameField,
         [this] { VerifyUsername(*createUsernameField, Hub::OnCreateUsernamePressed); });
    loginResetPasswordButton->onClick.Subscribe(
        this, [this] { Hub::OnRecoveryPasswordPressed(loginEmailField->Value()); });
}

void CloudSaveDialogUI::VerifyEmailLogin() {
    ResetText();
    // Only the address is judged here. A wrong password is for the backend to find, and its error
    // comes back through the subscriptions in OnEnable.
    if (!IsEmailAddress(loginEmailField->Value()))
        return ShowLocalError(Hub::OnAddUsernamePasswordErrorInvalidEmailAddress);
    Hub::OnLoginEmailUserPressed(loginEmailField->Value(), loginPasswordField->Value());
}

// Checks the address, then the passwords, then the name, and stops at the first problem. With a
// bad address and a name of two letters, the player hears of the address first and of the name at
// the next attempt.
void CloudSaveDialogUI::VerifySignup() {
    ResetText();
    const std::string name = signupUsernameField->Value();
    const std::string email = signupEmailField->Value();
    const std::string password = signupPassword1Field->Value();
    if (!IsEmailAddress(email))
        return ShowLocalError(Hub::OnRegisterBackendUserErrorSignupInvalidEmailAddress);
    if (password != signupPassword2Field->Value())
        return ShowLocalError(RegisterBackendUserErrorSignupNonMatchingPasswords);
    // Every case returns. A new UsernameProblem needs a case both here and in VerifyUsername, or
    // the button would do nothing for it.
    switch (CheckUsername(name)) {
        case UsernameProblem::TooShort:
            return ShowLocalError(RegisterBackendUserErrorSignupInvalidUsernameTooShort);
        case UsernameProblem::TooLong:
            return ShowLocalError(RegisterBackendUserErrorSignupInvalidUsernameTooLong);
        case UsernameProblem::InvalidCharacters:
            return ShowLocalError(Hub::OnAddUsernamePasswordErrorInvalidUsernameInvalidCharacters);
        case UsernameProblem::None: return Hub::OnRegisterEmailUserPressed(name, email, password);
    }
}

// Serves both forms that ask for a username alone; `request` is the event to raise with a name
// that passes.
void CloudSaveDialogUI::VerifyUsername(const UIInput& input,
                                       const Event<const std::string&>& request) {
    ResetText();
    // The length is judged before the characters: "a_" is too short, "ann_b" has invalid
    // characters, and 21 letters are too long.
    switch (CheckUsername(input.Value())) {
        case UsernameProblem::TooShort:
            return ShowLocalError(Hub::OnAddUsernamePasswordErrorInvalidUsernameTooShort);
        case UsernameProblem::TooLong:
            return ShowLocalError(Hub::OnAddUsernamePasswordErrorInvalidUsernameTooLong);
        case UsernameProblem::InvalidCharacters:
            return ShowLocalError(Hub::OnAddUsernamePasswordErrorInvalidUsernameInvalidCharacters);
        case UsernameProblem::None: return request(input.Value());
    }
}

/// Nobody else is told of what the form itself finds.
void CloudSaveDialogUI::ShowLocalError(const Event<>& error) {
    // Compares addresses, so `error` must be the very event that an explanation points to. For one
    // without an explanation nothing is shown, though the form is still not sent.
    const auto found = std::ranges::find(explanations, &error, &Explanation::error);
    if (found != explanations.end()) ShowError(*found);
}

void CloudSaveDialogUI::ShowError(const Explanation& explanation) {
    // An error about the device has its own label and returns before any input is marked.
    if (explanation.isAboutDevice) {
        deviceErrorLabel->text = explanation.text;
        return;
    }
    // The text goes to the labels of all forms, so whichever is open shows it.
    for (const Handle<UILabel>& label : errorLabels) label->text = explanation.text;
    for (const Handle<UIInput>& input : InputsOf(explanation.fields)) {
        // Other forms have inputs of the same kind, and a hidden one must not be selected. In the
        // signup form a password error turns both inputs red, and the second is selected last.
        if (!input->GetNode().IsActiveInHierarchy()) continue;
        input->Select();
        input->activeTextColor = kErrorInk;
    }
    for (const Handle<UILabel>& hint : HintsOf(explanation.fields)) hint->GetNode().SetActive(true);
    // Opened directly, since Switch would clear the text that has just been set.
    if (explanation.error == &Hub::OnLoginWithFacebookErrorLoginCancelled)
        facebookLoginCancelledPanel->SetActive(true);
}

// Covers all forms, whichever is open. It must not alter the value of an input, because BindForms
// runs it at every change and it would lead back to itself.
void CloudSaveDialogUI::ResetText() {
    for (const Handle<UILabel>& label : errorLabels) label->text.clear();
    for (const Handle<UILabel>& hint : HintsOf(kEmail | kPassword | kUsername))
        hint->GetNode().SetActive(false);
    for (const Handle<UIInput>& input : InputsOf(kEmail | kPassword | kUsername))
        input->activeTextColor = kBlack;
}

std::vector<Handle<UIInput>> CloudSaveDialogUI::InputsOf(int fields) const {
    // For example, kEmail | kPassword gives five inputs: both addresses, then the three passwords.
    // ShowError selects them in this order.
    return Pick<UIInput>(fields, {loginEmailField, signupEmailField},
                         {loginPasswordField, signupPassword1Field, signupPassword2Field},
                         {signupFacebookUsernameField, signupUsernameField, createUsernameField});
}

std::vector<Handle<UILabel>> CloudSaveDialogUI::HintsOf(int fields) const {
    // There are three username inputs but two hints: in the Facebook form a bad name shows by the
    // error label and the red ink alone.
    return Pick<UILabel>(fields, {loginEmailInvalid, signupEmailInvalid},
                         {loginPasswordInvalid, signupPasswordInvalid},
                         {signupUsernameInvalid, createUsernameInvalid});
}

}  // namespace quib
