/*
 * Sends the log-in, sign-up and recovery requests to the backend and reports their outcome through
 * static events. Half a second after the start, CheckBackendStatus looks for saved credentials and
 * either logs in by e-mail, asks for the splash or leaves the matter to Facebook. A successful
 * log-in stores the credentials, takes over the result and starts a sync of the saved game.
 * Refusals go through one table, which picks the event by error code and kind of request.
 * `cachedEmail` and `isGameStart` carry state from a request to its answer.
 */
#include "workshop/accounts/backend_login.h"

#include "online/save_game_state_manager.h"
#include "persistence/save_manager.h"
#include "platform/backend.h"
#include "platform/crypto.h"
#include "platform/scene.h"

namespace quib {
namespace {

using Self = BackendLogin;
using backend::Error;
using backend::Login;

constexpr float kStartDelay = 0.5f;  ///< s.
constexpr float kEmailDelay = 1;     ///< Lets Facebook's answer arrive, s.
constexpr int kAnyOther = 0;

// One error code with the event it raises for each kind of request. Raise is given a pointer to
// one of the three event members and so picks the column.
struct Failure {
    int code;
    const Event<>* ofLogin;
    const Event<>* ofAddUsername;
    const Event<>* ofSignup;
};

// The row with `kAnyOther` must stay last. It fits every code, so a row after it would never be
// reached, and without it the search could find nothing and its result would be dereferenced past
// the end.
constexpr Failure kFailures[] = {
    {1005, &Self::OnLoginInvalidEmailAddress, &Self::OnLoginFacebookInvalidEmailAddress,
     &Self::OnSignupInvalidEmailAddress},
    {1006, &Self::OnLoginEmailAddressNotAvailable, &Self::OnLoginFacebookEmailAddressNotAvailable,
     &Self::OnSignupEmailAddressNotAvailable},
    {1007, &Self::OnLoginInvalidUsername, &Self::OnLoginFacebookInvalidUsername,
     &Self::OnSignupInvalidUsername},
    {1008, &Self::OnLoginInvalidPassword, &Self::OnLoginFacebookInvalidPassword,
     &Self::OnSignupInvalidPassword},
    {1009, &Self::OnLoginUsernameNotAvailable, &Self::OnLoginFacebookUsernameNotAvailable,
     &Self::OnSignupUsernameNotAvailable},
    {1234, &Self::OnLoginProfaneDisplayName, &Self::OnLoginFacebookProfaneDisplayName,
     &Self::OnSignupProfaneDisplayName},
    {kAnyOther, &Self::OnLoginErrorSomethingElse, &Self::OnLoginFacebookErrorSomethingElse,
     &Self::OnSignupErrorSomethingElse},
};

// Makes an error handler for one column of the table. With `ofSignup`, code 1009 raises
// OnSignupUsernameNotAvailable, while a code not listed, such as 1100, falls to the last row and
// raises OnSignupErrorSomethingElse.
Backend::OnError Raise(const Event<>* Failure::* column) {
    return [column](const Error& error) {
        const auto fits = [&](const Failure& row) {
            return row.code == error.code || row.code == kAnyOther;
        };
        (*(*std::ranges::find_if(kFailures, fits).*column))();
    };
}

void Sync(bool isGameStart) {
    SaveGameStateManager::Instance()->SyncData(isGameStart);
}

}  // namespace

// The node has to survive the loading of "Splash1", as the log-in result and the cached address
// are still read afterwards.
void BackendLogin::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
}

void BackendLogin::Start() {
    After(kStartDelay, [this] { CheckBackendStatus(); });
}

void BackendLogin::CheckBackendStatus() {
    const std::optional<std::string> email = SaveManager::LoadBackendEmail();
    const bool usesFacebook = SaveManager::LoadBackendFacebook();
    // Set before either return, because the answer to a later log-in passes it on to the sync.
    isGameStart = usesFacebook || email;
    // Only the fact of a Facebook log-in is saved, not a token, so there is nothing to send from
    // here. No splash is asked for either.
    if (usesFacebook) return;
    if (!email) return OnShowBackendSplash();

    cachedEmail = *email;
    // A missing password is sent as an empty one. If the backend refuses it, the handler below
    // loads "Splash1" and raises none of the refusal events.
    const std::string password = SaveManager::LoadBackendPassword().value_or("");
    Backend::Send(
        this, backend::LoginWithEmail{cachedEmail, password},
        [this, password](const Login& login) { OnLoginSuccess(login, password); },
        [](const Error&) { Scenes::Load("Splash1"); });
}

void BackendLogin::LoginWithEmail(const std::string& email, const std::string& password) {
    // Must be set before the request, since OnLoginSuccess saves the address from this member. The
    // password is not kept in a member and travels inside the handler instead.
    cachedEmail = email;
    Backend::Send(
        this, backend::LoginWithEmail{email, password},
        [this, password](const Login& login) { OnLoginSuccess(login, password); },
        Raise(&Failure::ofLogin));
}

void BackendLogin::SignupWithEmail(const std::string& email, const std::string& password,
                                   const std::string& username) {
    cachedEmail = email;
    Backend::Send(
        this, backend::Register{username, email, password},
        [this, password](const Login& login) { OnLoginSuccess(login, password); },
        Raise(&Failure::ofSignup));
}

void BackendLogin::SendAccountRecoveryEmail(const std::string& email) {
    Backend::Send(
        this, backend::SendRecoveryEmail{email},
        [](const backend::Done&) { OnLoginEmailRecoverySuccess(); },
        [](const Error&) { OnLoginEmailRecoveryError(); });
}

// Unlike CreateWithFacebook, this announces success and lets the sync go on to the game if
// credentials were found at the start.
void BackendLogin::LoginWithFacebook(const std::string& accessToken) {
    const auto onSuccess = [this](const Login& login) {
        OnLoginFacebookSuccess(login);
        OnLoginSuccessful();
        Sync(isGameStart);
    };
    Backend::Send(this, backend::LoginWithFacebook{accessToken}, onSuccess,
                  Raise(&Failure::ofLogin));
}

// Does not raise OnLoginSuccessful, because the new account has no name yet;
// AddEmailToFacebookAccount raises it once the name is accepted. For the same reason the sync is
// told that this is no game start.
void BackendLogin::CreateWithFacebook(const std::string& accessToken) {
    const auto onSuccess = [this](const Login& login) {
        OnLoginFacebookSuccess(login);
        Sync(false);
    };
    Backend::Send(this, backend::LoginWithFacebook{accessToken, true}, onSuccess,
                  Raise(&Failure::ofLogin));
}

void BackendLogin::AddEmailToFacebookAccount(const std::string& username) {
    // The address comes from a separate Facebook request that may still be under way, hence the
    // wait. If there is still none, nothing is sent and no event is raised. The 18 random bytes
    // become 24 Base64 characters without padding.
    After(kEmailDelay, [this, username] {
        if (cachedEmail.empty()) return;
        // Nobody is ever told this password, so it may as well be too long to guess.
        const std::string password = ToBase64(SecureRandom::Bytes(18));
        const auto onSuccess = [](const backend::Account&) {
            OnLoginSuccessful();
            Scenes::Load("Splash1");
        };
        Backend::Send(this, backend::AddUsernamePassword{username, cachedEmail, password},
                      onSuccess, Raise(&Failure::ofAddUsername));
    });
}

// The result is taken over before the event is raised, so that subscribers already find the new
// player in `userLoginResult`.
void BackendLogin::OnLoginSuccess(const Login& login, const std::string& password) {
    SaveManager::SaveBackendEmail(cachedEmail);
    SaveManager::SaveBackendPassword(password);
    TakeOver(login);
    OnLoginSuccessful();
    Sync(isGameStart);
}

void BackendLogin::OnLoginFacebookSuccess(const Login& login) {
    SaveManager::SaveBackendFacebook();
    TakeOver(login);
}

// Common to both kinds of log-in. The player's id kept here is the one BackendSaveGame asks for.
// The room token's arrival has no handler, and a failure to get it is only logged, so neither
// holds up the log-in.
void BackendLogin::TakeOver(const Login& login) {
    userLoginResult = login;
    SaveManager::SaveBackendId(login.playerId);
    Backend::Send(this, backend::GetRoomToken{}, {}, [](const Error& error) {
        Log::Error("Backend + Net Example: {}", error.Report());
    });
}

}  // namespace quib
