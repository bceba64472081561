/*
 * Builds the panels of the account dialog and stores their nodes, fields, buttons and labels in
 * the handles of one CloudSaveDialogUI. AddAccountDialog creates that component on a new layer,
 * gives it the error texts and lets four functions add the panels by theme: choices, e-mail, user
 * name and Facebook. Each panel is laid out by a short-lived Form, which hands out rows from the
 * top, so the order of the calls is the order on the screen. Few buttons get their action here;
 * the others are only handed to the component.
 */
#include "content/screens/account/account_dialog.h"

#include "content/ui/kit.h"
#include "platform/identity.h"
#include "platform/ui/text/text_layout.h"

namespace quib {
namespace {

using kit::Look;

/// One panel of the dialog, filled from the top, with its buttons cut off the bottom.
class Form {
public:
    // `panel` is one of the component's own handles and is set at once. The Form itself can go at
    // the end of the function that made it, since the nodes belong to the tree below `ui`.
    Form(CloudSaveDialogUI& ui, Handle<Node>& panel, std::string name, std::string title,
         float height)
        : ui(ui),
          parts(kit::Dialog(ui.GetNode(), std::move(name), std::move(title), {kWidth, height})) {
        panel = parts.node;
    }

    // `lines` is the height to reserve, 28 units for each line: the default of 2 takes 56. It does
    // not follow from the text, so a longer text needs a larger number.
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
    Slot Area(float height) { return parts.body.Row(height); }
    UIButton& Choice(std::string name, std::string text, std::string icon,
                     Look look = Look::Normal) {
        return kit::Button(parts.body.Row(), std::move(name), std::move(text), look,
                           std::move(icon));
    }
    /// The last row: a way back beside what the panel is for.
    void Footer(Handle<UIButton>& back, Handle<UIButton>& submit, std::string text) {
        // Left takes 130 units off the row for the way back, and the submit button fills what
        // remains. The order of the two matters for that reason.
        Slot row = parts.body.BottomRow();
        back = kit::Button(row.Left(kBackWidth), "Back", "Back");
        submit = kit::Button(row, "Submit", std::move(text), Look::Primary);
    }
    // The label starts empty but its row is taken already, so the panel's layout does not shift
    // when a message appears.
    UILabel& Notice(std::string name, Color color) {
        UILabel& label = kit::Text(parts.body.Row(kLineHeight, 0), std::move(name), "");
        label.color = color;
        return label;
    }
    // The theme's danger colour, mixed three tenths of the way to white.
    UILabel& Problem() { return Notice("Error", Lerp(GetTheme().danger, kWhite, 0.3f)); }
    // Adds this panel's label to the list that the component keeps for all panels. The first panel
    // calls Problem directly instead, because its label has a handle of its own.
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
    // The negative inset widens the input's rect by 22 on both sides, and Right then keeps the
    // outer strip. An input from 0 to 400 becomes -22 to 422, and the mark gets 400 to 422, just
    // outside the input.
    const Slot margin = Slot(*input.GetComponent<UIRect>()).Inset(-kWidth, 0).Right(kWidth);
    UILabel& hint = kit::Text(margin, "Invalid", "!", GetTheme().button, Align::Center);
    hint.color = GetTheme().danger;
    // Hidden at first, so that a form opens without marks.
    hint.GetNode().SetActive(false);
    return hint;
}

// Like FacebookChoice, this asks `FacebookClient::current` while the dialog is being built, so the
// client must be set before then. The wording does not change afterwards.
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

constexpr const char* kWhatIsKept =
    "What your account keeps:\n"
    "\u2022 Your user name, which your friends see.\n"
    "\u2022 Your e-mail address, to log in and to reset a forgotten password. Other players never "
    "see it.\n"
    "\u2022 Your password, only as a salted digest from which it cannot be read back.\n"
    "\u2022 Your trucks, parts, paint, money and progress, so that they follow you to another "
    "device.\n"
    "\u2022 Your list of friends.\n"
    "Rooms are not encrypted, so drive only with friends whom you trust.";

/// A note that is longer than its window. The dialog shows an arrow until it has been read nearly
/// to its end: its content rests so that the dialog's threshold falls a little before the end.
void AddScrollingNote(CloudSaveDialogUI& ui, const Slot& area, const char* text) {
    constexpr float kArrowWidth = 24;
    // Has to agree with the height that the dialog compares the content with; all the positions
    // below are derived from it.
    constexpr float kThreshold = 280;  ///< Where the dialog hides the arrow, design units.
    constexpr float kLeftUnread = 24;  ///< Of the note, when the arrow goes.
    const Theme& theme = GetTheme();
    auto& window = area.Add<UIPanel>("KeptNote");
    window.clips = true;
    auto& view = window.GetNode().AddComponent<UIScrollView>();
    view.scrollsX = false;
    view.scrollsY = true;

    // The text leaves the arrow's column free, so the two never overlap.
    const float width = area.Size().x - kArrowWidth;
    TextStyle style = theme.paragraph.style;
    style.wraps = true;
    // Measured with the same style and width as the label below. If either differs, the lines
    // break elsewhere and the end of the scroll is wrong. Half of `kLeftUnread`, 12 units, is
    // added as a margin under the last line.
    const float height = LayOutText(text, style, {0, 0, width, 0}).size.y + kLeftUnread / 2;
    // Scrolled from `rest` to `rest + excess`; the arrow hides above the threshold.
    const float excess = std::max(height - area.Size().y, 2 * kLeftUnread);
    // Take an area 128 high and a height of 328. Then `excess` is 200 and `rest` is 280 + 24 - 200
    // = 104. Fully scrolled, the content stands at 304, so it passes 280 with 24 units left to
    // read. Since `excess` is at least 48, `rest` is at most 256, and the arrow shows at first
    // even for a short note.
    const float rest = kThreshold + kLeftUnread - excess;
    // The window's upper edge as seen from the content, which is itself moved up by `rest`. In the
    // example this is 64 - 104 = -40, and the note reaches from there down to -368, 328 units in
    // all.
    const float top = area.Size().y / 2 - rest;
    Node& content = window.GetNode().AddChild("Content", {0, rest, 0});
    view.content = content;
    UILabel& note = kit::Text(Slot(content, Rect{-area.Size().x / 2, top - excess - area.Size().y,
                                                 width, excess + area.Size().y}),
                              "Text", text, theme.paragraph);
    // Wrapping has to be on here as well as in the measured style.
    note.style.wraps = true;
    note.style.verticalAlign = Align::Start;
    note.color = theme.mutedText;

    ui.scrollablePanel = content;
    // The arrow is placed in the window and not in the content, so it stays in the corner while
    // the text moves.
    ui.arrow = kit::Icon(Slot(window).Right(kArrowWidth, 0).BottomRow(kArrowWidth, 0), "MoreBelow",
                         "expand_more", theme.accent);
}

// The panels that offer a choice of ways: new or returning player, how to log in, whether to start
// afresh, and how to sign up.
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
    // The component has no handle for this button, so its action is subscribed here.
    ways.Choice("Skip", "Start afresh", "refresh")
        .onClick.Subscribe(&ui, &CloudSaveDialogUI::ShowCloudSaveSkipped);
    ui.backendSplashBackButton = ways.Choice("Back", "Back", "", Look::Plain);

    Form skipped(ui, ui.cloudSaveSkippedPanel, "CloudSaveSkipped", "Start afresh?", 240);
    skipped.Say(
        "This device gets an account of its own, without the trucks and money of your old one.");
    skipped.Footer(ui.cloudSaveGoBackButton, ui.cloudSaveSkippedConfirmButton, "Start afresh");

    Form create(ui, ui.createPanel, "SignupChoice", "Create your account", 502);
    create.Say("Friends find you by your user name. You keep everything that you have earned.");
    // The note gets a fixed 128 units and scrolls within them, so a longer text does not need a
    // taller panel.
    AddScrollingNote(ui, create.Area(128), kWhatIsKept);
    ui.signupButton = create.Choice("WithEmail", "Sign up with e-mail", "email", Look::Primary);
    ui.facebookSignupButton = FacebookChoice(create, "Sign up with Facebook");
    ui.multiplayerCreateBackButton = create.Choice("Back", "Back", "", Look::Plain);
}

// The log-in and sign-up forms. The handles of the fields have to be set before HintBeside is
// called, since it dereferences them to find the place for the mark.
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
    // The text is complete from the start and only the node is hidden, so showing the node is
    // enough to give the message.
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
    // The two password fields share one mark, which stands beside the first.
    ui.signupPasswordInvalid = HintBeside(*ui.signupPassword1Field);
    signup.ErrorLine();
    signup.Footer(ui.signupBackButton, ui.signupSignupButton, "Sign up");
}

void AddUsernameForm(CloudSaveDialogUI& ui) {
    Form name(ui, ui.createUsernamePanel, "CreateUsername", "Choose a user name", 306);
    // These limits are repeated in AccountErrorTexts and should be changed together with the
    // messages there.
    name.Say("3 to 20 letters and digits.", 1);
    ui.createUsernameField = name.Field("Username", "User name");
    ui.createUsernameInvalid = HintBeside(*ui.createUsernameField);
    name.ErrorLine();
    name.Footer(ui.createBackButton, ui.createUsernameButton, "That's me");
    // Going back counts as giving up the log-in: the form is hidden before the notice about it is
    // shown, so that the two panels do not overlap.
    ui.createBackButton->onClick.Subscribe(&ui, [&ui] {
        ui.HideCreateUsernamePanel();
        ui.ShowBackendLoginCancelled();
    });

    Form cancelled(ui, ui.backendLoginCancelledPanel, "LoginCancelled", "Log-in cancelled", 202);
    cancelled.Say("You will be asked for a name again next time.", 1);
    ui.backendLoginCancelledOkayButton = cancelled.Choice("OK", "OK", "", Look::Primary);
    // `cam` is looked up when the button is pressed and not while the form is built.
    // AddAccountDialog leaves it unset, so whoever adds the dialog can still set it afterwards.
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
    // The panel can be open where Facebook is not available. Then only the submit button is
    // disabled, and the way back still works. The sign-up form does the same.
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

// Returns the component so that the caller can connect more to it, as the main scene does with
// ShowLoginChoice for its friends' log-in button.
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
