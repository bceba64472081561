/// The older way of logging in, by e-mail or Facebook and without the device's id. It keeps the
/// credentials, enciphered, and uses them at the next start. It shares nothing with
/// BackendAuthentication.
#pragma once

#include <string>

#include "platform/event.h"
#include "platform/scene/singleton.h"
#include "protocol/backend_messages.h"

namespace quib {

class BackendLogin : public Singleton<BackendLogin> {
public:
    static inline Event<> OnShowBackendSplash;  ///< Nothing is saved, so the player must be asked.
    static inline Event<> OnLoginSuccessful;
    static inline Event<> OnLoginEmailAddressNotAvailable;
    static inline Event<> OnLoginInvalidEmailAddress;
    static inline Event<> OnLoginUsernameNotAvailable;
    static inline Event<> OnLoginInvalidUsername;
    static inline Event<> OnLoginInvalidPassword;
    static inline Event<> OnLoginProfaneDisplayName;
    static inline Event<> OnLoginErrorSomethingElse;
    static inline Event<> OnLoginEmailRecoveryError;
    static inline Event<> OnLoginEmailRecoverySuccess;
    static inline Event<> OnLoginFacebookEmailAddressNotAvailable;
    static inline Event<> OnLoginFacebookInvalidEmailAddress;
    static inline Event<> OnLoginFacebookUsernameNotAvailable;
    static inline Event<> OnLoginFacebookInvalidUsername;
    static inline Event<> OnLoginFacebookInvalidPassword;
    static inline Event<> OnLoginFacebookProfaneDisplayName;
    static inline Event<> OnLoginFacebookErrorSomethingElse;
    static inline Event<> OnSignupEmailAddressNotAvailable;
    static inline Event<> OnSignupInvalidEmailAddress;
    static inline Event<> OnSignupUsernameNotAvailable;
    static inline Event<> OnSignupInvalidUsername;
    static inline Event<> OnSignupInvalidPassword;
    static inline Event<> OnSignupProfaneDisplayName;
    static inline Event<> OnSignupErrorSomethingElse;

    backend::Login userLoginResult;
    std::string cachedEmail;   ///< Of the request under way, or from Facebook.
    bool isGameStart = false;  ///< Credentials were saved, so the sync goes on to "Splash1".

    void LoginWithEmail(const std::string& email, const std::string& password);
    void SignupWithEmail(const std::string& email, const std::string& password,
                         const std::string& username);
    void SendAccountRecoveryEmail(const std::string& email);
    void LoginWithFacebook(const std::string& accessToken);
    void CreateWithFacebook(const std::string& accessToken);
    /// Gives an account made with Facebook a name, and the address that Facebook told.
    void AddEmailToFacebookAccount(const std::string& username);

    void Awake() override;
    void Start() override;

private:
    void CheckBackendStatus();
    void OnLoginSuccess(const backend::Login& login, const std::string& password);
    void OnLoginFacebookSuccess(const backend::Login& login);
    void TakeOver(const backend::Login& login);
};

}  // namespace quib
