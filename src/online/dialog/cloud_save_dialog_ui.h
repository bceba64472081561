/// The account dialog: new or returning player, log-in, sign-up, user name and password recovery.
/// It talks to the sign-in only through MessagingAuth. One sits in "Preload" for the start-up, and
/// one in "MainScene" for signing up or logging in from the multiplayer menu.
#pragma once

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/scene/node.h"

namespace quib {

class UIButton;
class UIInput;
class UILabel;
class UISprite;

class CloudSaveDialogUI : public Component {
public:
    /// The inputs that an error turns red.
    enum Fields { kNoField = 0, kEmail = 1, kPassword = 2, kUsername = 4 };

    struct Explanation {
        Event<>* error;
        std::string text;
        int fields = kNoField;
        bool isAboutDevice = false;  ///< Shown with the first choice, and never cleared.
    };

    // The errors that only the sign-up form finds.
    static inline Event<> RegisterBackendUserErrorSignupNonMatchingPasswords;
    static inline Event<> RegisterBackendUserErrorSignupInvalidUsernameTooShort;
    static inline Event<> RegisterBackendUserErrorSignupInvalidUsernameTooLong;

    std::vector<Explanation> explanations;
    std::vector<Handle<UILabel>> errorLabels;  ///< One on each form.
    Handle<UILabel> deviceErrorLabel;
    Handle<Node> cam;  ///< Optional; what is seen behind the dialog.

    Handle<Node> scrollablePanel;  ///< Optional; content that is too long to be seen at once.
    Handle<UISprite> arrow;        ///< Points to the rest of it.

    Handle<Node> playerSelection;
    Handle<UIButton> returningPlayerButton, newPlayerButton;

    Handle<Node> backendSplash;  ///< The ways to log in.
    Handle<UIButton> loginButton, facebookLoginButton, backendSplashBackButton;

    Handle<Node> createPanel;  ///< The ways to sign up.
    Handle<UIButton> signupButton, facebookSignupButton, multiplayerCreateBackButton;

    Handle<Node> loginPanel;
    Handle<UIInput> loginEmailField, loginPasswordField;
    Handle<UILabel> loginEmailInvalid, loginPasswordInvalid;
    Handle<UIButton> loginLoginButton, loginResetPasswordButton, loginBackButton;
    Handle<UILabel> loginEmailRecoverySuccess;

    Handle<Node> loginFacebookPanel;
    Handle<UIButton> loginFacebookButton, loginFacebookBackButton;

    Handle<Node> signupPanel;
    Handle<UIInput> signupUsernameField, signupEmailField, signupPassword1Field,
        signupPassword2Field;
    Handle<UILabel> signupUsernameInvalid, signupEmailInvalid, signupPasswordInvalid;
    Handle<UIButton> signupSignupButton, signupBackButton;

    Handle<Node> signupFacebookPanel;
    Handle<UIInput> signupFacebookUsernameField;
    Handle<UIButton> signupFacebookSignupButton, signupFacebookBackButton;

    Handle<Node> cloudSaveSkippedPanel;
    Handle<UIButton> cloudSaveSkippedConfirmButton, cloudSaveGoBackButton;

    Handle<Node> facebookLoginCancelledPanel;
    Handle<UIButton> facebookLoginCancelledOkayButton;

    Handle<Node> backendLoginCancelledPanel;
    Handle<UIButton> backendLoginCancelledOkayButton;

    Handle<Node> createUsernamePanel;
    Handle<UIInput> createUsernameField;
    Handle<UILabel> createUsernameInvalid;
    Handle<UIButton> createUsernameButton, createBackButton;

    /// Asks a returning player whether he would rather start afresh.
    void ShowCloudSaveSkipped();
    void HideCreateUsernamePanel() { Switch(createUsernamePanel, {}); }
    void ShowBackendLoginCancelled() { Switch({}, backendLoginCancelledPanel); }
    void HideBackendLoginCancelled() { Switch(backendLoginCancelledPanel, {}); }
    /// Starts the game without waiting for the sign-in to end.
    void LoadSplashScene();
    /// For a control of the game's menus: the ways to log in, which close once the player is
    /// signed in, and whose way back leads out of the dialog.
    void ShowLoginChoice();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void BindNavigation();
    /// Either may be empty.
    void Switch(const Handle<Node>& from, const Handle<Node>& to);
    void ShowPlayerSelection();
    void ShowCreateUsernamePanel();
    void HideAllPanels();
    /// The dialog closes, with what is seen behind it.
    void OnLoginSuccessful();
    void ShowLoginPanel();
    void HideLoginChoice();

    void BindForms();
    void VerifyEmailLogin();
    void VerifySignup();
    /// Raises `request` with the input's text, if that is a user name.
    void VerifyUsername(const UIInput& input, const Event<const std::string&>& request);
    void ShowError(const Explanation& explanation);
    void ShowLocalError(const Event<>& error);
    void ResetText();
    std::vector<Handle<UIInput>> InputsOf(int fields) const;
    std::vector<Handle<UILabel>> HintsOf(int fields) const;

    bool isOpenedInGame = false;  ///< The log-in was asked for in the menus, until it closes.
};

}  // namespace quib
