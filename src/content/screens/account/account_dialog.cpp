#include "content/screens/account/account_dialog.h"

#include "content/ui/kit.h"
#include "platform/identity.h"

namespace quib {
namespace {

using kit::Look;

/// One panel of the dialog, filled from the top, with its buttons cut off the bottom.
class Form {
public:
    Form(CloudSaveDialogUI& ui, Handle<Node>& panel, std::string name, std::string title,
         float height)
        : ui(ui),
          parts(kit::Dialog(ui.GetNode(), std::move(name), std::move(title), {kWidth, height})) {
        panel = parts.node;
    }

    UILabel& Say(std::string text, int lines = 2) {
        UILabel& label = kit::Text(parts.body.Row(kLineHeight * lines), "Text", std::move(text),
                                   GetTheme().paragraph);
        label.color = GetTheme().mutedText;
        return label;
    }
    UIInput& Field(std::string name, std::string placeholder) {
        return kit::TextField(parts.body.Row(), std::move(name), std::move(placeholder));
    }
    UIInput& Password(std::string name, std::string placeholder) {
        UIInput& input = Field(std::move(name), std::move(placeholder));
        input.isPassword = true;
        return input;
    }
    UIButton& Choice(std::string name, std::string text, std::string icon,
                     Look look = Look::Normal) {
        return kit::Button(parts.body.Row(), std::move(name), std::move(text), look,
                           std::move(icon));
    }
    /// The last row: a way back beside what the panel is for.
    void Footer(Handle<UIButton>& back, Handle<UIButton>& submit, std::string text) {
        Slot row = parts.body.BottomRow();
        back = kit::Button(row.Left(kBackWidth), "Back", "Back");
        submit = kit::Button(row, "Submit", std::move(text), Look::Primary);
    }
    UILabel& Notice(std::string name, Color color) {
        UILabel& label = kit::Text(parts.body.Row(kLineHeight, 0), std::move(name), "");
        label.color = color;
        return label;
    }
    UILabel& Problem() { return Notice("Error", Lerp(GetTheme().danger, kWhite, 0.3f)); }
    void ErrorLine() { ui.errorLabels.push_back(Problem()); }

private:
    static constexpr float kWidth = 520;
    static constexpr float kBackWidth = 130;
    static constexpr float kLineHeight = 28;

    CloudSaveDialogUI& ui;
    kit::DialogParts parts;
};

/// A mark in the margin beside an input, so that colour is not all that points to a mistake.
UILabel& HintBeside(const UIInput& input) {
    constexpr float kWidth = 22;
    const Slot margin = Slot(*input.GetComponent<UIRect>()).Inset(-kWidth, 0).Right(kWidth);
    UILabel& hint = kit::Text(margin, "Invalid", "!", GetTheme().button, Align::Center);
    hint.color = GetTheme().danger;
    hint.GetNode().SetActive(false);
    return hint;
}

const char* FacebookNote() {
    return FacebookClient::current->IsAvailable() ? "Facebook will ask you to confirm."
                                                  : "Facebook is not available on this device.";
}

/// Greyed out where it cannot work, rather than saying so only once it has been pressed.
UIButton& FacebookChoice(Form& form, std::string text) {
    const bool isAvailable = FacebookClient::current->IsAvailable();
    UIButton& button =
        form.Choice("WithFacebook", isAvailable ? text : "Facebook: not available", "thumb_up");
    button.SetEnabled(isAvailable);
    return button;
}

void AddChoices(CloudSaveDialogUI& ui) {
    Form first(ui, ui.playerSelection, "PlayerSelection", "Welcome to Quib", 330);
    first.Say(
        "Your trucks and money are kept on the server, so they can follow you to another device.");
    ui.newPlayerButton = first.Choice("NewPlayer", "I am new here", "play_arrow", Look::Primary);
    ui.returningPlayerButton = first.Choice("ReturningPlayer", "I have an account", "person");
    ui.deviceErrorLabel = first.Problem();

    Form ways(ui, ui.backendSplash, "LoginChoice", "Welcome back", 362);
    ui.loginButton = ways.Choice("WithEmail", "Log in with e-mail", "email", Look::Primary);
    ui.facebookLoginButton = FacebookChoice(ways, "Log in with Facebook");
    ways.Choice("Skip", "Start afresh", "refresh")
        .onClick.Subscribe(&ui, &CloudSaveDialogUI::ShowCloudSaveSkipped);
    ui.backendSplashBackButton = ways.Choice("Back", "Back", "", Look::Plain);

    Form skipped(ui, ui.cloudSaveSkippedPanel, "CloudSaveSkipped", "Start afresh?", 240);
    skipped.Say(
        "This device gets an account of its own, without the trucks and money of your old one.");
    skipped.Footer(ui.cloudSaveGoBackButton, ui.cloudSaveSkippedConfirmButton, "Start afresh");

    Form create(ui, ui.createPanel, "SignupChoice", "Create your account", 362);
    create.Say("Friends find you by your user name. You keep everything that you have earned.");
    ui.signupButton = create.Choice("WithEmail", "Sign up with e-mail", "email", Look::Primary);
    ui.facebookSignupButton = FacebookChoice(create, "Sign up with Facebook");
    ui.multiplayerCreateBackButton = create.Choice("Back", "Back", "", Look::Plain);
}

void AddEmailForms(CloudSaveDialogUI& ui) {
    Form login(ui, ui.loginPanel, "Login", "Log in", 424);
    ui.loginEmailField = login.Field("Email", "E-mail address");
    ui.loginPasswordField = login.Password("Password", "Password");
    ui.loginEmailInvalid = HintBeside(*ui.loginEmailField);
    ui.loginPasswordInvalid = HintBeside(*ui.loginPasswordField);
    login.ErrorLine();
    ui.loginResetPasswordButton =
        login.Choice("ResetPassword", "I forgot my password", "", Look::Plain);
    ui.loginEmailRecoverySuccess = login.Notice("RecoverySent", GetTheme().good);
    ui.loginEmailRecoverySuccess->text = "A link is on its way to your inbox.";
    ui.loginEmailRecoverySuccess->GetNode().SetActive(false);
    login.Footer(ui.loginBackButton, ui.loginLoginButton, "Log in");

    Form signup(ui, ui.signupPanel, "Signup", "Sign up", 466);
    ui.signupUsernameField = signup.Field("Username", "User name");
    ui.signupEmailField = signup.Field("Email", "E-mail address");
    ui.signupPassword1Field = signup.Password("Password", "Password");
    ui.signupPassword2Field = signup.Password("PasswordAgain", "Password again");
    ui.signupUsernameInvalid = HintBeside(*ui.signupUsernameField);
    ui.signupEmailInvalid = HintBeside(*ui.signupEmailField);
    ui.signupPasswordInvalid = HintBeside(*ui.signupPassword1Field);
    signup.ErrorLine();
    signup.Footer(ui.signupBackButton, ui.signupSignupButton, "Sign up");
}

void AddUsernameForm(CloudSaveDialogUI& ui) {
    Form name(ui, ui.createUsernamePanel, "CreateUsername", "Choose a user name", 306);
    name.Say("3 to 20 letters and digits.", 1);
    ui.createUsernameField = name.Field("Username", "User name");
    ui.createUsernameInvalid = HintBeside(*ui.createUsernameField);
    name.ErrorLine();
    name.Footer(ui.createBackButton, ui.createUsernameButton, "That's me");
    ui.createBackButton->onClick.Subscribe(&ui, [&ui] {
        ui.HideCreateUsernamePanel();
        ui.ShowBackendLoginCancelled();
    });

    Form cancelled(ui, ui.backendLoginCancelledPanel, "LoginCancelled", "Log-in cancelled", 202);
    cancelled.Say("You will be asked for a name again next time.", 1);
    ui.backendLoginCancelledOkayButton = cancelled.Choice("OK", "OK", "", Look::Primary);
    ui.backendLoginCancelledOkayButton->onClick.Subscribe(&ui, [&ui] {
        ui.HideBackendLoginCancelled();
        // Only the start-up scene's dialog has a backdrop, and there the game is still waiting.
        if (ui.cam) ui.LoadSplashScene();
    });
}

void AddFacebookForms(CloudSaveDialogUI& ui) {
    Form login(ui, ui.loginFacebookPanel, "FacebookLogin", "Log in with Facebook", 240);
    login.Say(FacebookNote(), 1);
    login.ErrorLine();
    login.Footer(ui.loginFacebookBackButton, ui.loginFacebookButton, "Log in");
    ui.loginFacebookButton->SetEnabled(FacebookClient::current->IsAvailable());

    Form signup(ui, ui.signupFacebookPanel, "FacebookSignup", "Sign up with Facebook", 306);
    signup.Say(FacebookNote(), 1);
    ui.signupFacebookUsernameField = signup.Field("Username", "User name");
    signup.ErrorLine();
    signup.Footer(ui.signupFacebookBackButton, ui.signupFacebookSignupButton, "Sign up");
    ui.signupFacebookSignupButton->SetEnabled(FacebookClient::current->IsAvailable());

    Form cancelled(ui, ui.facebookLoginCancelledPanel, "FacebookCancelled", "Log-in cancelled",
                   202);
    cancelled.Say("You are not logged in.", 1);
    ui.facebookLoginCancelledOkayButton = cancelled.Choice("OK", "OK", "", Look::Primary);
}

}  // namespace

CloudSaveDialogUI& AddAccountDialog(Node& screen) {
    auto& ui = kit::Layer(screen, "Account").AddComponent<CloudSaveDialogUI>();
    ui.explanations = AccountErrorTexts();
    AddChoices(ui);
    AddEmailForms(ui);
    AddUsernameForm(ui);
    AddFacebookForms(ui);
    return ui;
}

}  // namespace quib
