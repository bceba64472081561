#include "online/backend_authentication.h"

#include "online/messaging_auth.h"
#include "online/sign_in/backend_sign_in_scheduler.h"
#include "online/sign_in/sign_in_errors.h"
#include "platform/backend.h"
#include "platform/crypto.h"
#include "platform/identity.h"
#include "platform/installation.h"
#include "platform/preferences.h"
#include "platform/realtime.h"
#include "platform/scene.h"

namespace quib {
namespace {

using Hub = MessagingAuth;
using backend::Error;
using backend::ErrorCode;
using backend::Login;

constexpr const char* kAuthTypeKey = "AuthType";
constexpr float kGooglePatience = 3;   ///< s.
constexpr float kGoogleLinkDelay = 1;  ///< s.
/// An account that came to this game in the same step as it was made needs no name, s.
constexpr int64_t kCreationStep = 15 * 60;

void SetAuthType(Authtypes type) {
    Preferences::SetInt(kAuthTypeKey, static_cast<int>(type));
}

void SetPlayGamesStatus(bool enabled) {
    Preferences::SetInt("PlayGamesStatus", enabled);
}

void InitProviders() {
    const auto onComplete = [] { Log::Info("OnFBInitComplete"); };
    FacebookClient& facebook = *FacebookClient::current;
    facebook.IsInitialized() ? onComplete() : facebook.Initialize(onComplete);
    PlayGamesClient::current->Activate({"profile", "email"});
}

}  // namespace

std::string AndroidIdRetriever::Retrieve() {
    return Md5Hex(Installation::Current().deviceSecret);
}

Authtypes BackendAuthentication::AuthType() {
    return static_cast<Authtypes>(Preferences::GetInt(kAuthTypeKey));
}

void BackendAuthentication::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

void BackendAuthentication::OnEnable() {
    using Self = BackendAuthentication;
    Hub::OnLoginFacebookPressed.Subscribe(this, &Self::AuthenticateFacebook);
    Hub::OnLinkFacebookPressed.Subscribe(this, [this](bool) { LinkFacebookAccount(); });
    Hub::OnRegisterFacebookUserPressed.Subscribe(this, &Self::OnRegisterFacebookUser);
    Hub::OnRegisterEmailUserPressed.Subscribe(this, &Self::OnRegisterEmailUser);
    Hub::OnRegisterNewEmailUserPressed.Subscribe(this, &Self::OnRegisterNewEmailUser);
    Hub::OnLoginEmailUserPressed.Subscribe(this, &Self::AuthenticateEmailAndPassword);
    Hub::OnCreateUsernamePressed.Subscribe(this, &Self::CreateUsername);
    Hub::OnRecoveryPasswordPressed.Subscribe(this, &Self::SendPasswordRecoveryEmail);
    Hub::OnCreateAccount.Subscribe(this, &Self::CreateAccount);
    Hub::OnBackendAuthorized.Subscribe(this, [this](bool) { ClientGetTitleData(); });
    Hub::OnRequestRefreshTitleData.Subscribe(this, &Self::ClientGetTitleData);
}

void BackendAuthentication::OnDisable() {
    const auto leave = [this](auto&... events) { (events.Unsubscribe(this), ...); };
    leave(Hub::OnLoginFacebookPressed, Hub::OnLinkFacebookPressed,
          Hub::OnRegisterFacebookUserPressed, Hub::OnRegisterEmailUserPressed,
          Hub::OnRegisterNewEmailUserPressed, Hub::OnLoginEmailUserPressed,
          Hub::OnCreateUsernamePressed, Hub::OnRecoveryPasswordPressed, Hub::OnCreateAccount,
          Hub::OnBackendAuthorized, Hub::OnRequestRefreshTitleData);
}

void BackendAuthentication::StartAuthentication(bool fromStart) {
    isFromStart = fromStart;
    InitProviders();
    LoginWithDeviceID();
}

void BackendAuthentication::LoginWithDeviceID() {
    const auto onSuccess = [this](const Login& login) {
        Log::Info("OnLoginWithDeviceIDSuccess Start");
        TakeOver(login);
        CheckIfHasUsername(login);
        SetAuthType(Authtypes::DeviceID);
        LinkGoogleAccount();
        Log::Info("OnLoginWithDeviceIDSuccess End");
    };
    Backend::Send(this, backend::LoginWithDevice{AndroidIdRetriever::Retrieve()}, onSuccess,
                  [this](const Error& error) { OnLoginWithDeviceIDError(error); });
}

void BackendAuthentication::OnLoginWithDeviceIDError(const Error& error) {
    isDeviceWithoutAccount = error.code == ErrorCode::AccountNotFound;
    if (StartSignedOutAfter(error)) return;
    OnBackendError(error);
    ReportAccountError(AccountOperation::DeviceLogin, error);
    LoginWithGoogleAccount();
}

/// A device that the server does not know, or a server that does not answer, holds nobody up: the
/// game starts signed out and the scheduler asks again. The player can make an account, or log in
/// to his old one, from the game's menus.
bool BackendAuthentication::StartSignedOutAfter(const Error& error) {
    const bool isNewDevice = error.code == ErrorCode::AccountNotFound;
    if (!isFromStart || (!isNewDevice && error.code != ErrorCode::Unreachable)) return false;
    if (isNewDevice) {
        Log::Error("AccountNotFound");
    } else {
        OnBackendError(error);
    }
    RaiseAuthorized();
    if (Backend::HasServer()) backendSignInScheduler->StartScheduler();
    return true;
}

void BackendAuthentication::CreateAccount() {
    const auto onSuccess = [this](const Login& login) {
        TakeOver(login);
        RaiseAuthorized();
        SetAuthType(Authtypes::DeviceID);
    };
    const auto onError = [this](const Error& error) {
        if (error.code == ErrorCode::Unreachable && StartSignedOutAfter(error)) return;
        ReportAccountError(AccountOperation::DeviceLogin, error);
        Hub::OnFailedToAuthorize();
    };
    Backend::Send(this, backend::LoginWithDevice{AndroidIdRetriever::Retrieve(), true}, onSuccess,
                  onError);
}

/// The balances are left to the cloud sync, which knows what the server has not heard of yet.
void BackendAuthentication::TakeOver(const Login& login) {
    backendId = login.playerId;
    isDeviceWithoutAccount = false;
    userInfoPayload = login.account;
    username = login.account.username;
    if (!username.empty() && login.account.displayName.empty()) UpdateUserTitleDisplayName();
    AuthenticateNet();
}

void BackendAuthentication::TakeOverPlayerId(const Login& login) {
    backendId = login.playerId;
    isDeviceWithoutAccount = false;
    AuthenticateNet();
    SetAuthType(Authtypes::DeviceID);
}

void BackendAuthentication::CheckIfHasUsername(const Login& login) {
    Log::Info("CheckIfHasUsername Start");
    const backend::Account& account = login.account;
    const bool wasMadeHere =
        RoundUp(account.titleCreatedAt, kCreationStep) == RoundUp(account.createdAt, kCreationStep);
    if (account.username.empty() && !wasMadeHere) {
        Log::Info("No Username");
        Hub::OnBackendAuthorizedButNoUsername();
    } else {
        Log::Info("Has Username");
        RaiseAuthorized();
    }
    Log::Info("CheckIfHasUsername End");
}

void BackendAuthentication::RaiseAuthorized() {
    Hub::OnBackendAuthorized(isFromStart);
    isFromStart = false;
}

void BackendAuthentication::LinkDeviceID() {
    Backend::Send(
        this, backend::LinkDevice{AndroidIdRetriever::Retrieve()},
        [](const backend::Done&) { SetAuthType(Authtypes::DeviceID); }, OnBackendError);
}

void BackendAuthentication::AuthenticateNet() {
    const auto onSuccess = [this](const backend::RoomToken& admission) {
        Realtime::SetCredentials(backendId, admission.token, static_cast<int>(admission.relayPort));
        Hub::OnNetAuthorized();
    };
    Backend::Send(this, backend::GetRoomToken{}, onSuccess, OnBackendError);
}

void BackendAuthentication::LoginWithGoogleAccount() {
    const RoutineHandle watchdog = After(kGooglePatience, [] {
        Log::Info("Google Social Local User Authenticate Never Called... moving on");
        Hub::OnFailedToAuthorize();
    });
    const auto onSuccess = [this](const Login& login) {
        TakeOver(login);
        LinkDeviceID();
        CheckIfHasUsername(login);
    };
    const auto onError = [](const Error& error) {
        OnBackendError(error);
        Hub::OnFailedToAuthorize();
    };

    Log::Info("LoginWithGoogleAccount Start");
    PlayGamesClient::current->Authenticate([=, this](bool isSuccess, const std::string& error) {
        watchdog.Stop();
        if (isSuccess) {
            Backend::Send(this, backend::LoginWithGoogle{GoogleAuthCode()}, onSuccess, onError);
        } else {
            Log::Error("Unable to authenticate to Google Play Game Services: {}", error);
            Hub::OnFailedToAuthorize();
        }
        SetPlayGamesStatus(isSuccess);
    });
}

void BackendAuthentication::LinkGoogleAccount() {
    const auto link = [this] {
        Backend::Send(
            this, backend::LinkGoogle{GoogleAuthCode()},
            [](const backend::Done&) { Log::Info("OnLinkGoogleSuccess"); },
            [](const Error& error) { Log::Error("OnLinkGoogleError: {}", error.Report()); });
    };
    PlayGamesClient::current->Authenticate([this, link](bool isSuccess, const std::string& error) {
        if (isSuccess) {
            After(kGoogleLinkDelay, link);
        } else {
            Log::Error("Google Play Account Link Failed: {}", error);
        }
        SetPlayGamesStatus(isSuccess);
    });
}

const std::string& BackendAuthentication::GoogleAuthCode() {
    if (serverAuthCodeGoogle.empty())
        serverAuthCodeGoogle = PlayGamesClient::current->ServerAuthCode();
    return serverAuthCodeGoogle;
}

}  // namespace quib
