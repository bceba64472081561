/// Signs the player in, and holds what is known about his account. It lives from "Preload" to the
/// end of the program, takes its orders from MessagingAuth and reports there.
///
/// At start-up it tries the device's id. A device without an account, or a server that cannot be
/// reached, starts the game signed out, and the sign-in is tried again in the background. Any other
/// refusal is followed by Google, and then by the account dialog's choice of new or returning
/// player.
#pragma once

#include <string>

#include "platform/scene/singleton.h"
#include "protocol/backend_messages.h"

namespace quib {

class BackendSignInScheduler;

enum class Authtypes {
    None,
    DeviceID,
    Google,
    GameCenter,
    FaceBook,
    UsernameAndPassword,
    EmailAndPassword
};

class AndroidIdRetriever {
public:
    /// 32 hexadecimal digits that stand for this installation. They are as good as a password.
    static std::string Retrieve();
};

class BackendAuthentication : public Singleton<BackendAuthentication> {
public:
    struct MultiplayerServiceStatus {
        bool online = false;
        // What the player is told while it is not.
        std::string title;
        std::string messageMain;
        std::string messageSecondary;
    };

    Handle<BackendSignInScheduler> backendSignInScheduler;

    std::string backendId;  ///< Empty until the first sign-in.
    std::string username;   ///< Empty for an account without one.
    // What the player last gave to a log-in or a sign-up by e-mail, for the requests that follow
    // from it. They stay in memory, and are never written down or logged.
    std::string email;
    std::string password;
    backend::Account userInfoPayload;
    MultiplayerServiceStatus multiplayerServiceStatus;
    bool isFromStart = true;  ///< The start-up sign-in has not ended yet.
    /// The server said at the last sign-in by this device that it has no account, and nobody has
    /// signed in since.
    bool isDeviceWithoutAccount = false;

    /// Empty also where there is no sign-in.
    static std::string UserName() { return Instance() ? Instance()->username : ""; }
    static Authtypes AuthType();
    /// To the next multiple of `step`; both in seconds.
    static int64_t RoundUp(int64_t time, int64_t step) { return (time + step - 1) / step * step; }

    void StartAuthentication(bool fromStart);
    /// For this device, without a name.
    void CreateAccount();

    void AuthenticateEmailAndPassword(const std::string& email, const std::string& password);
    void AuthenticateFacebook();
    /// These three give the account that is signed in a name.
    void OnRegisterEmailUser(const std::string& name, const std::string& email,
                             const std::string& password);
    void OnRegisterFacebookUser(const std::string& name);
    void CreateUsername(const std::string& name);
    /// Makes another account.
    void OnRegisterNewEmailUser(const std::string& name, const std::string& email,
                                const std::string& password);
    void LinkFacebookAccount();
    void UnlinkFacebookAccount();
    void LogoutFacebook();
    void SendPasswordRecoveryEmail(const std::string& email);
    void ClientGetTitleData();
    /// The server pays it once for each account.
    void CreateAccountReward();
    void WriteErrorToEventHistory(const std::string& source, const std::string& log);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartAuthentication(true); }

private:
    void LoginWithDeviceID();
    void OnLoginWithDeviceIDError(const backend::Error& error);
    /// False unless the error means that the game should start signed out.
    bool StartSignedOutAfter(const backend::Error& error);
    void TakeOver(const backend::Login& login);
    /// Only the account's id, for an account that this device has just made.
    void TakeOverPlayerId(const backend::Login& login);
    void CheckIfHasUsername(const backend::Login& login);
    void RaiseAuthorized();
    void LinkDeviceID();
    void AuthenticateNet();

    void LoginWithGoogleAccount();
    void LinkGoogleAccount();
    const std::string& GoogleAuthCode();

    void AddUsername(const backend::AddUsernamePassword& request, std::function<void()> then = {});
    void UpdateUserTitleDisplayName();

    std::string serverAuthCodeGoogle;  ///< Fetched once.
    std::string facebookUsername;      ///< Waits for the link to Facebook.
};

}  // namespace quib
