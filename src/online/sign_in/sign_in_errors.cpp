#include "online/sign_in/sign_in_errors.h"

#include <span>

#include "online/messaging_auth.h"
#include "platform/device.h"
#include "platform/log.h"

namespace quib {
namespace {

using Hub = MessagingAuth;

struct Row {
    int code;
    const char* logLine;
    const Event<>* event;
};

/// The code of each table's last row.
constexpr int kAnyOther = 0;

constexpr Row kDevice[] = {
    {1290, "DEV: Encryption Key Missing", &Hub::OnLoginWithAndroidErrorEncryptionKeyMissing},
    {1490, "DEV: Evaluation Mode Player Count Exceeded",
     &Hub::OnLoginWithAndroidErrorEvaluationModePlayerCountExceeded},
    {1273, "DEV: Invalid Signature", &Hub::OnLoginWithAndroidErrorInvalidSignature},
    {1324, "DEV: Invalid Signature Time", &Hub::OnLoginWithAndroidErrorInvalidSignatureTime},
    {1294, "DEV: Player Secret Already Configured",
     &Hub::OnLoginWithAndroidErrorPlayerSecretAlreadyConfigured},
    {1323, "DEV: Player Secret Not Configured",
     &Hub::OnLoginWithAndroidErrorPlayerSecretNotConfigured},
    {1303, "DEV: Request View Constraint Params Not Allowed",
     &Hub::OnLoginWithAndroidErrorRequestViewConstraintParamsNotAllowed},
    {kAnyOther, "Login With Android Device ID: something happened",
     &Hub::OnLoginWithAndroidErrorSomethingElse},
};

constexpr Row kEmail[] = {
    {1142, "Invalid Email Or Password", &Hub::OnLoginWithEmailAddressErrorInvalidEmailOrPassword},
    {1303, "DEV: Request View Constraint Params Not Allowed",
     &Hub::OnLoginWithEmailAddressErrorRequestViewConstraintParamsNotAllowed},
    {kAnyOther, "Login With Email Address: something weird happened",
     &Hub::OnLoginWithEmailAddressErrorSomethingElse},
};

constexpr Row kAddUsername[] = {
    {1011, "Account Already Linked", &Hub::OnAddUsernamePasswordErrorAccountAlreadyLinked},
    {1006, "Email Address Not Available", &Hub::OnAddUsernamePasswordErrorEmailAddressNotAvailable},
    {1005, "Invalid Email Address", &Hub::OnAddUsernamePasswordErrorInvalidEmailAddress},
    {1008, "Invalid Password", &Hub::OnAddUsernamePasswordErrorInvalidPassword},
    {1007, "Invalid Username", &Hub::OnAddUsernamePasswordErrorInvalidUsername},
    {1009, "Username Not Available", &Hub::OnAddUsernamePasswordErrorUsernameNotAvailable},
    {1234, "Profane Display Name", &Hub::OnAddUsernamePasswordErrorProfaneDisplayName},
    {kAnyOther, "Add Username Password: something weird happened",
     &Hub::OnAddUsernamePasswordErrorSomethingElse},
};

constexpr Row kDisplayName[] = {
    {1193, "Invalid Partner Response",
     &Hub::OnUpdateUserTitleDisplayNameErrorInvalidPartnerResponse},
    {1058, "Name Not Available", &Hub::OnUpdateUserTitleDisplayNameErrorNameNotAvailable},
    {1234, "Profane Display Name", &Hub::OnUpdateUserTitleDisplayNameErrorProfaneDisplayName},
    {kAnyOther, "Update User Title Display Name: something weird happened",
     &Hub::OnUpdateUserTitleDisplayNameErrorSomethingElse},
};

constexpr Row kFacebook[] = {
    {1290, "DEV: Encryption Key Missing", &Hub::OnLoginWithFacebookErrorEncryptionKeyMissing},
    {1490, "DEV: Evaluation Mode Player Count Exceeded",
     &Hub::OnLoginWithFacebookErrorEvaluationModePlayerCountExceeded},
    {1143, "DEV: Facebook API Error", &Hub::OnLoginWithFacebookErrorFacebookAPIError},
    {1013, "DEV: Invalid Facebook Token", &Hub::OnLoginWithFacebookErrorInvalidFacebookToken},
    {1294, "DEV: Player Secret Already Configured",
     &Hub::OnLoginWithFacebookErrorPlayerSecretAlreadyConfigured},
    {1323, "DEV: Player Secret Not Configured",
     &Hub::OnLoginWithFacebookErrorPlayerSecretNotConfigured},
    {1303, "DEV: Request View Constraint Params Not Allowed",
     &Hub::OnLoginWithFacebookErrorRequestViewConstraintParamsNotAllowed},
    {kAnyOther, "Login With Facebook: something weird happened",
     &Hub::OnLoginWithFacebookErrorSomethingElse},
};

constexpr Row kRecovery[] = {
    {1427, "Email Recipient Blacklisted",
     &Hub::OnSendAccountRecoveryEmailErrorEmailRecipientBlacklisted},
    {1005, "Invalid Email Address", &Hub::OnSendAccountRecoveryEmailErrorInvalidEmailAddress},
    {1325, "No Contact Email Address Found",
     &Hub::OnSendAccountRecoveryEmailErrorNoContactEmailAddressFound},
    {1341, "DEV: Smtp Addon Not Enabled", &Hub::OnSendAccountRecoveryEmailErrorSmtpAddonNotEnabled},
    {kAnyOther, "Send Account Recovery Email: something weird happened", nullptr},
};

constexpr Row kRegistration[] = {
    {1006, "Email Address Not Available",
     &Hub::OnRegisterBackendUserErrorSignupEmailAddressNotAvailable},
    {1290, "DEV: Encryption Key Missing", &Hub::OnRegisterBackendUserErrorEncryptionKeyMissing},
    {1005, "Invalid Email Address", &Hub::OnRegisterBackendUserErrorSignupInvalidEmailAddress},
    {1193, "DEV: Invalid Partner Response", &Hub::OnRegisterBackendUserErrorInvalidPartnerResponse},
    {1008, "Invalid Password", &Hub::OnRegisterBackendUserErrorSignupInvalidPassword},
    {1007, "Invalid Username", &Hub::OnRegisterBackendUserErrorSignupInvalidUsername},
    {1058, "Name Not Available", &Hub::OnRegisterBackendUserErrorSignupNameNotAvailable},
    {1234, "Profane Display Name", &Hub::OnRegisterBackendUserErrorSignupProfaneDisplayName},
    {1009, "Username Not Available", &Hub::OnRegisterBackendUserErrorSignupUsernameNotAvailable},
    {kAnyOther, "Register Backend User: something weird happened",
     &Hub::OnRegisterBackendUserErrorSignupErrorSomethingElse},
};

constexpr Row kIosDevice[] = {
    {1290, "DEV: Encryption Key Missing", &Hub::OnLoginWithIosErrorEncryptionKeyMissing},
    {1490, "DEV: Evaluation Mode Player Count Exceeded",
     &Hub::OnLoginWithIosErrorEvaluationModePlayerCountExceeded},
    {1273, "DEV: Invalid Signature", &Hub::OnLoginWithIosErrorInvalidSignature},
    {1324, "DEV: Invalid Signature Time", &Hub::OnLoginWithIosErrorInvalidSignatureTime},
    {1294, "DEV: Player Secret Already Configured",
     &Hub::OnLoginWithIosErrorPlayerSecretAlreadyConfigured},
    {1323, "DEV: Player Secret Not Configured", &Hub::OnLoginWithIosErrorPlayerSecretNotConfigured},
    {1303, "DEV: Request View Constraint Params Not Allowed",
     &Hub::OnLoginWithIosErrorRequestViewConstraintParamsNotAllowed},
    {1302, "DEV: Signed Request Not Allowed", &Hub::OnLoginWithIosErrorSignedRequestNotAllowed},
    {kAnyOther, "Login With IOS Device ID: something weird happened",
     &Hub::OnLoginWithIosErrorSomethingElse},
};

std::span<const Row> TableOf(AccountOperation operation) {
    switch (operation) {
        case AccountOperation::DeviceLogin:
            if (Device::GetSystem() == Device::System::IPhone) return kIosDevice;
            return kDevice;
        case AccountOperation::EmailLogin: return kEmail;
        case AccountOperation::FacebookLogin: return kFacebook;
        case AccountOperation::AddUsername: return kAddUsername;
        case AccountOperation::DisplayName: return kDisplayName;
        case AccountOperation::Recovery: return kRecovery;
        case AccountOperation::Registration: return kRegistration;
    }
    return {};
}

}  // namespace

void OnBackendError(const backend::Error& error) {
    Log::Error("{}", error.message);
    for (const auto& [member, complaints] : error.details) {
        for (const std::string& complaint : complaints) Log::Error("{}", complaint);
    }
}

void ReportAccountError(AccountOperation operation, const backend::Error& error) {
    for (const Row& row : TableOf(operation)) {
        if (row.code != error.code && row.code != kAnyOther) continue;
        Log::Error("{}", row.logLine);
        if (row.event) (*row.event)();
        break;
    }
    OnBackendError(error);
}

}  // namespace quib
