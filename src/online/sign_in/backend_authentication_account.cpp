/// What the account dialog can ask the sign-in to do.

#include "online/backend_authentication.h"
#include "online/messaging_auth.h"
#include "online/sign_in/sign_in_errors.h"
#include "platform/backend.h"
#include "platform/crypto.h"
#include "platform/identity.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/text.h"

namespace quib {
namespace {

using Hub = MessagingAuth;
using backend::Done;
using backend::Error;
using backend::Login;

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLettersAndDigits =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kGeneratedLength = 16;

/// The backend gives a name only together with an e-mail and a password. These are never used.
backend::AddUsernamePassword WithMadeUpCredentials(const std::string& name,
                                                   std::string_view symbols) {
    const auto generate = [symbols] {
        std::string text(kGeneratedLength, ' ');
        for (char& symbol : text) symbol = symbols[SecureRandom::Below(symbols.size())];
        return text;
    };
    return {name, generate() + "@" + Backend::Settings().placeholderDomain, generate()};
}

void AskFacebook(const std::function<void(const FacebookClient::Answer&)>& answer) {
    FacebookClient::current->LogIn({"public_profile", "email"}, answer);
}

bool IsUsable(const FacebookClient::Answer& answer) {
    const FacebookClient& facebook = *FacebookClient::current;
    return facebook.IsInitialized() && facebook.IsLoggedIn() && !answer.accessToken.empty();
}

std::optional<BackendAuthentication::MultiplayerServiceStatus> ReadStatus(std::string_view text) {
    return ReadJsonRecord(text, [](const Json& status) {
        return BackendAuthentication::MultiplayerServiceStatus{
            status.value("online", false), status.value("title", ""),
            status.value("messageMain", ""), status.value("messageSecondary", "")};
    });
}

}  // namespace

void BackendAuthentication::AuthenticateEmailAndPassword(const std::string& givenEmail,
                                                         const std::string& givenPassword) {
    email = givenEmail;
    password = givenPassword;
    const auto onSuccess = [this](const Login& login) {
        TakeOver(login);
        LinkDeviceID();
        RaiseAuthorized();
    };
    Backend::Send(this, backend::LoginWithEmail{email, password, AndroidIdRetriever::Retrieve()},
                  onSuccess, ReportErrorOf(AccountOperation::EmailLogin));
}

void BackendAuthentication::AuthenticateFacebook() {
    const auto onSuccess = [this](const Login& login) {
        TakeOver(login);
        CheckIfHasUsername(login);
        LinkDeviceID();
    };
    AskFacebook([this, onSuccess](const FacebookClient::Answer& answer) {
        if (answer.isCancelled) {
            Hub::OnLoginWithFacebookErrorLoginCancelled();
        } else if (answer.accessToken.empty()) {
            Hub::OnLoginWithFacebookErrorAccessTokenNotFound();
        } else if (IsUsable(answer)) {
            Backend::Send(this, backend::LoginWithFacebook{answer.accessToken}, onSuccess,
                          ReportErrorOf(AccountOperation::FacebookLogin));
        }
    });
}

void BackendAuthentication::OnRegisterEmailUser(const std::string& name,
                                                const std::string& givenEmail,
                                                const std::string& givenPassword) {
    email = givenEmail;
    password = givenPassword;
    const auto onSuccess = [=, this](const Done&) {
        Log::Info("AddOrUpdateContactEmailSuccess");
        AddUsername({name, email, password}, [] { Log::Info("OnAddAccountAndPasswordSuccess"); });
    };
    // Whatever stops the first request would have stopped the second, and the player is waiting.
    Backend::Send(this, backend::SetContactEmail{email}, onSuccess,
                  ReportErrorOf(AccountOperation::AddUsername));
}

void BackendAuthentication::OnRegisterFacebookUser(const std::string& name) {
    facebookUsername = name;
    LinkFacebookAccount();
}

void BackendAuthentication::LinkFacebookAccount() {
    const auto onSuccess = [this](const Done&) {
        if (facebookUsername.empty()) return;
        AddUsername(WithMadeUpCredentials(facebookUsername, kLetters),
                    [] { Log::Info("OnCreateUsernameSuccess"); });
    };
    const auto onError = [](const Error& error) {
        Log::Error("OnLinkFacebookError");
        OnBackendError(error);
    };
    AskFacebook([=, this](const FacebookClient::Answer& answer) {
        if (IsUsable(answer))
            Backend::Send(this, backend::LinkFacebook{answer.accessToken}, onSuccess, onError);
    });
}

void BackendAuthentication::CreateUsername(const std::string& name) {
    AddUsername(WithMadeUpCredentials(name, kLettersAndDigits), [this] {
        Log::Info("OnCreateUsernameSuccess");
        RaiseAuthorized();
    });
}

/// The name counts only once the backend has granted it.
void BackendAuthentication::AddUsername(const backend::AddUsernamePassword& request,
                                        std::function<void()> then) {
    const auto onSuccess = [this, then = std::move(then)](const backend::Account& account) {
        username = userInfoPayload.username = account.username;
        UpdateUserTitleDisplayName();
        if (then) then();
    };
    Backend::Send(this, request, onSuccess, ReportErrorOf(AccountOperation::AddUsername));
}

void BackendAuthentication::UpdateUserTitleDisplayName() {
    const auto onSuccess = [this](const backend::Account& account) {
        userInfoPayload.displayName = account.displayName;
        Log::Info("OnUpdateUserTitleDisplayNameSuccess");
    };
    Log::Info("Here in update username");
    Backend::Send(this, backend::SetDisplayName{username}, onSuccess,
                  ReportErrorOf(AccountOperation::DisplayName));
    Hub::OnCreateAccountSuccessful();
}

void BackendAuthentication::OnRegisterNewEmailUser(const std::string& name,
                                                   const std::string& givenEmail,
                                                   const std::string& givenPassword) {
    const std::string trimmedName(Trim(name));
    email = Trim(givenEmail);
    password = Trim(givenPassword);
    // The balances and the account's record stay as they were. The name is the new account's, so
    // the one signed in keeps its own should the server refuse it.
    const auto onSuccess = [this, trimmedName](const Login& login) {
        username = trimmedName;
        TakeOverPlayerId(login);
        RaiseAuthorized();
        LinkDeviceID();
    };
    Backend::Send(this, backend::Register{trimmedName, email, password, trimmedName}, onSuccess,
                  ReportErrorOf(AccountOperation::Registration));
}

void BackendAuthentication::UnlinkFacebookAccount() {
    Backend::Send(this, backend::UnlinkFacebook{});
}

void BackendAuthentication::LogoutFacebook() {
    FacebookClient::current->LogOut();
}

void BackendAuthentication::SendPasswordRecoveryEmail(const std::string& email) {
    Backend::Send(
        this, backend::SendRecoveryEmail{email},
        [email](const Done&) { Hub::OnLoginEmailRecoverySuccess(email); },
        ReportErrorOf(AccountOperation::Recovery));
}

void BackendAuthentication::ClientGetTitleData() {
    if (!Backend::IsLoggedIn()) return;
    const auto onSuccess = [this](const backend::Data& title) {
        const auto entry = title.data.find("MultiplayerStatus");
        const auto status = entry == title.data.end() ? std::nullopt : ReadStatus(entry->second);
        if (!status) return;
        multiplayerServiceStatus = *status;
        Hub::OnTitleDataRefreshed();
    };
    Backend::Send(this, backend::GetTitleData{}, onSuccess, [](const Error& error) {
        Log::Error("Got error getting titleData: {}", error.Report());
    });
}

void BackendAuthentication::CreateAccountReward() {
    if (!Backend::IsLoggedIn()) return;
    Backend::Send(this, backend::RunScript{"createAccountReward"}, {},
                  [](const Error& error) { Log::Error("Failed: {}", error.Report()); });
}

void BackendAuthentication::WriteErrorToEventHistory(const std::string& source,
                                                     const std::string& log) {
    const backend::WriteTitleEvent event{"player_login_error",
                                         {{"Error Source", source}, {"Error Log", log}}};
    Backend::Send(this, event, [](const Done&) { Log::Info("Success"); }, OnBackendError);
}

}  // namespace quib
