/// The hub between the sign-in and the screens. A button raises a request, the sign-in carries it
/// out, and the outcome comes back as another event. Each error that the account dialog can explain
/// has one of its own.
#pragma once

#include <string>

#include "platform/event.h"

namespace quib {

class MessagingAuth {
public:
    using Text = const std::string&;

    // Requests.
    static inline Event<> OnCreateAccount;  ///< For this device, without a name.
    static inline Event<Text, Text, Text> OnRegisterEmailUserPressed;  ///< Name, e-mail, password.
    static inline Event<Text, Text, Text> OnRegisterNewEmailUserPressed;  ///< The same.
    static inline Event<Text, Text> OnLoginEmailUserPressed;              ///< E-mail, password.
    static inline Event<Text> OnRecoveryPasswordPressed;                  ///< E-mail.
    static inline Event<> OnLoginFacebookPressed;
    static inline Event<bool> OnLinkFacebookPressed;
    static inline Event<Text> OnRegisterFacebookUserPressed;  ///< Name.
    static inline Event<Text> OnCreateUsernamePressed;        ///< Name.
    static inline Event<> OnCreateAccountFromMultiplayerMenuPressed;
    static inline Event<> OnCreateAccountFromMultiplayerMenuBackPressed;
    static inline Event<> OnRequestRefreshTitleData;

    // Outcomes.
    /// True for the start-up sign-in, which also ends this way, signed out, when there is no
    /// server to ask or no account for this device.
    static inline Event<bool> OnBackendAuthorized;
    static inline Event<> OnBackendAuthorizedButNoUsername;
    static inline Event<> OnFailedToAuthorize;
    static inline Event<> OnNetAuthorized;  ///< The relay will admit the player.
    static inline Event<> OnCreateAccountSuccessful;
    static inline Event<Text> OnLoginEmailRecoverySuccess;
    static inline Event<> OnTitleDataRefreshed;

    // Errors, by what failed.

    // Password recovery.
    static inline Event<> OnSendAccountRecoveryEmailErrorEmailRecipientBlacklisted;
    static inline Event<> OnSendAccountRecoveryEmailErrorInvalidEmailAddress;
    static inline Event<> OnSendAccountRecoveryEmailErrorNoContactEmailAddressFound;
    static inline Event<> OnSendAccountRecoveryEmailErrorSmtpAddonNotEnabled;

    // Registering a new account.
    static inline Event<> OnRegisterBackendUserErrorSignupEmailAddressNotAvailable;
    static inline Event<> OnRegisterBackendUserErrorEncryptionKeyMissing;
    static inline Event<> OnRegisterBackendUserErrorSignupInvalidEmailAddress;
    static inline Event<> OnRegisterBackendUserErrorInvalidPartnerResponse;
    static inline Event<> OnRegisterBackendUserErrorSignupInvalidPassword;
    static inline Event<> OnRegisterBackendUserErrorSignupInvalidUsername;
    static inline Event<> OnRegisterBackendUserErrorSignupNameNotAvailable;
    static inline Event<> OnRegisterBackendUserErrorSignupProfaneDisplayName;
    static inline Event<> OnRegisterBackendUserErrorSignupUsernameNotAvailable;
    static inline Event<> OnRegisterBackendUserErrorSignupErrorSomethingElse;

    // Adding a user name and password to an account.
    static inline Event<> OnAddUsernamePasswordErrorAccountAlreadyLinked;
    static inline Event<> OnAddUsernamePasswordErrorEmailAddressNotAvailable;
    static inline Event<> OnAddUsernamePasswordErrorInvalidEmailAddress;
    static inline Event<> OnAddUsernamePasswordErrorInvalidPassword;
    static inline Event<> OnAddUsernamePasswordErrorInvalidUsername;
    static inline Event<> OnAddUsernamePasswordErrorInvalidUsernameTooLong;
    static inline Event<> OnAddUsernamePasswordErrorInvalidUsernameTooShort;
    static inline Event<> OnAddUsernamePasswordErrorInvalidUsernameInvalidCharacters;
    static inline Event<> OnAddUsernamePasswordErrorUsernameNotAvailable;
    static inline Event<> OnAddUsernamePasswordErrorProfaneDisplayName;
    static inline Event<> OnAddUsernamePasswordErrorSomethingElse;

    // The display name.
    static inline Event<> OnUpdateUserTitleDisplayNameErrorInvalidPartnerResponse;
    static inline Event<> OnUpdateUserTitleDisplayNameErrorNameNotAvailable;
    static inline Event<> OnUpdateUserTitleDisplayNameErrorProfaneDisplayName;
    static inline Event<> OnUpdateUserTitleDisplayNameErrorSomethingElse;

    // Facebook.
    static inline Event<> OnLoginWithFacebookErrorEncryptionKeyMissing;
    static inline Event<> OnLoginWithFacebookErrorEvaluationModePlayerCountExceeded;
    static inline Event<> OnLoginWithFacebookErrorFacebookAPIError;
    static inline Event<> OnLoginWithFacebookErrorInvalidFacebookToken;
    static inline Event<> OnLoginWithFacebookErrorPlayerSecretAlreadyConfigured;
    static inline Event<> OnLoginWithFacebookErrorPlayerSecretNotConfigured;
    static inline Event<> OnLoginWithFacebookErrorRequestViewConstraintParamsNotAllowed;
    static inline Event<> OnLoginWithFacebookErrorSomethingElse;
    static inline Event<> OnLoginWithFacebookErrorLoginCancelled;
    static inline Event<> OnLoginWithFacebookErrorAccessTokenNotFound;

    // The device id.
    static inline Event<> OnLoginWithAndroidErrorEncryptionKeyMissing;
    static inline Event<> OnLoginWithAndroidErrorEvaluationModePlayerCountExceeded;
    static inline Event<> OnLoginWithAndroidErrorInvalidSignature;
    static inline Event<> OnLoginWithAndroidErrorInvalidSignatureTime;
    static inline Event<> OnLoginWithAndroidErrorPlayerSecretAlreadyConfigured;
    static inline Event<> OnLoginWithAndroidErrorPlayerSecretNotConfigured;
    static inline Event<> OnLoginWithAndroidErrorRequestViewConstraintParamsNotAllowed;
    static inline Event<> OnLoginWithAndroidErrorSomethingElse;

    // The device id on iOS.
    static inline Event<> OnLoginWithIosErrorEncryptionKeyMissing;
    static inline Event<> OnLoginWithIosErrorEvaluationModePlayerCountExceeded;
    static inline Event<> OnLoginWithIosErrorInvalidSignature;
    static inline Event<> OnLoginWithIosErrorInvalidSignatureTime;
    static inline Event<> OnLoginWithIosErrorPlayerSecretAlreadyConfigured;
    static inline Event<> OnLoginWithIosErrorPlayerSecretNotConfigured;
    static inline Event<> OnLoginWithIosErrorRequestViewConstraintParamsNotAllowed;
    static inline Event<> OnLoginWithIosErrorSignedRequestNotAllowed;
    static inline Event<> OnLoginWithIosErrorSomethingElse;

    // E-mail and password.
    static inline Event<> OnLoginWithEmailAddressErrorInvalidEmailOrPassword;
    static inline Event<> OnLoginWithEmailAddressErrorRequestViewConstraintParamsNotAllowed;
    static inline Event<> OnLoginWithEmailAddressErrorSomethingElse;
};

}  // namespace quib
