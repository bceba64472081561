/*
 * Builds the table that links each account error event to the sentence the player reads, the input
 * fields at fault and whether the error concerns the device. Errors with the same remedy share one
 * sentence, even if they come from different requests. The events belong to MessagingAuth or to
 * the dialog itself, and the table only holds pointers to them.
 */
#include "content/screens/account/account_dialog.h"
#include "online/messaging_auth.h"

namespace quib {

// The events are static members, so their addresses hold for the whole run and the list needs no
// MessagingAuth object. No event is listed twice, and a new one should go into a single group, so
// that it has one explanation.
std::vector<CloudSaveDialogUI::Explanation> AccountErrorTexts() {
    using Dialog = CloudSaveDialogUI;
    using Hub = MessagingAuth;
    std::vector<Dialog::Explanation> texts;
    // Adds one entry for each event, all with the same text. `fields` is a set of bits, so several
    // inputs can be named with `|`; kNoField names none. The group for e-mail addresses, for
    // instance, yields three entries with kEmail.
    const auto add = [&](const char* text, int fields, std::initializer_list<Event<>*> errors,
                         bool isAboutDevice = false) {
        for (Event<>* error : errors) texts.push_back({error, text, fields, isAboutDevice});
    };

    // A single event covers both mistakes and does not tell which input was wrong, so both are
    // named.
    add("Wrong e-mail address or password.", Dialog::kEmail | Dialog::kPassword,
        {&Hub::OnLoginWithEmailAddressErrorInvalidEmailOrPassword});
    // The same advice fits a password reset, a sign-up and an e-mail address added to an existing
    // account.
    add("Enter a valid e-mail address, in lower case.", Dialog::kEmail,
        {&Hub::OnSendAccountRecoveryEmailErrorInvalidEmailAddress,
         &Hub::OnRegisterBackendUserErrorSignupInvalidEmailAddress,
         &Hub::OnAddUsernamePasswordErrorInvalidEmailAddress});
    add("That e-mail address already has an account.", Dialog::kEmail,
        {&Hub::OnRegisterBackendUserErrorSignupEmailAddressNotAvailable,
         &Hub::OnAddUsernamePasswordErrorEmailAddressNotAvailable});
    add("No account has that e-mail address.", Dialog::kEmail,
        {&Hub::OnSendAccountRecoveryEmailErrorNoContactEmailAddressFound});
    // No field is named here, unlike in the two groups above, where another address would help.
    add("Mail cannot be sent to that address.", Dialog::kNoField,
        {&Hub::OnSendAccountRecoveryEmailErrorEmailRecipientBlacklisted});
    add("This server sends no mail. Ask its operator.", Dialog::kNoField,
        {&Hub::OnSendAccountRecoveryEmailErrorSmtpAddonNotEnabled});
    // The range is only worded here. It has to follow the rule behind these events, because
    // nothing in this table checks a length.
    add("A password has 6 to 100 characters.", Dialog::kPassword,
        {&Hub::OnRegisterBackendUserErrorSignupInvalidPassword,
         &Hub::OnAddUsernamePasswordErrorInvalidPassword});
    // This event is the dialog's own, not one of MessagingAuth.
    add("The two passwords differ.", Dialog::kPassword,
        {&Dialog::RegisterBackendUserErrorSignupNonMatchingPasswords});
    // Too short and too long each have two sources: MessagingAuth for a name added to an account,
    // and the dialog for a sign-up. Names of 3 and 20 characters are within the limits, those of 2
    // and 21 are not.
    add("A user name has at least 3 characters.", Dialog::kUsername,
        {&Hub::OnAddUsernamePasswordErrorInvalidUsernameTooShort,
         &Dialog::RegisterBackendUserErrorSignupInvalidUsernameTooShort});
    add("A user name has at most 20 characters.", Dialog::kUsername,
        {&Hub::OnAddUsernamePasswordErrorInvalidUsernameTooLong,
         &Dialog::RegisterBackendUserErrorSignupInvalidUsernameTooLong});
    add("A user name has only letters and digits.", Dialog::kUsername,
        {&Hub::OnRegisterBackendUserErrorSignupInvalidUsername,
         &Hub::OnAddUsernamePasswordErrorInvalidUsername,
         &Hub::OnAddUsernamePasswordErrorInvalidUsernameInvalidCharacters});
    // Covers the user name and the display name alike, since the player types only one name.
    add("That name is taken.", Dialog::kUsername,
        {&Hub::OnRegisterBackendUserErrorSignupNameNotAvailable,
         &Hub::OnRegisterBackendUserErrorSignupUsernameNotAvailable,
         &Hub::OnAddUsernamePasswordErrorUsernameNotAvailable,
         &Hub::OnUpdateUserTitleDisplayNameErrorNameNotAvailable});
    add("Please choose a friendlier name.", Dialog::kUsername,
        {&Hub::OnRegisterBackendUserErrorSignupProfaneDisplayName,
         &Hub::OnAddUsernamePasswordErrorProfaneDisplayName,
         &Hub::OnUpdateUserTitleDisplayNameErrorProfaneDisplayName});
    // Another name would not help here, so the user name field is not named.
    add("This account already has a user name.", Dialog::kNoField,
        {&Hub::OnAddUsernamePasswordErrorAccountAlreadyLinked});
    add("The log-in was cancelled.", Dialog::kNoField,
        {&Hub::OnLoginWithFacebookErrorLoginCancelled});
    add("Facebook did not log you in.", Dialog::kNoField,
        {&Hub::OnLoginWithFacebookErrorFacebookAPIError,
         &Hub::OnLoginWithFacebookErrorInvalidFacebookToken,
         &Hub::OnLoginWithFacebookErrorAccessTokenNotFound});
    // The only group with the device flag set. It holds the errors of the Android and iOS log-ins,
    // including their SomethingElse events, so those do not get the general text below.
    add("The server did not accept this device.", Dialog::kNoField,
        {&Hub::OnLoginWithAndroidErrorEncryptionKeyMissing,
         &Hub::OnLoginWithAndroidErrorEvaluationModePlayerCountExceeded,
         &Hub::OnLoginWithAndroidErrorInvalidSignature,
         &Hub::OnLoginWithAndroidErrorInvalidSignatureTime,
         &Hub::OnLoginWithAndroidErrorPlayerSecretAlreadyConfigured,
         &Hub::OnLoginWithAndroidErrorPlayerSecretNotConfigured,
         &Hub::OnLoginWithAndroidErrorRequestViewConstraintParamsNotAllowed,
         &Hub::OnLoginWithAndroidErrorSomethingElse, &Hub::OnLoginWithIosErrorEncryptionKeyMissing,
         &Hub::OnLoginWithIosErrorEvaluationModePlayerCountExceeded,
         &Hub::OnLoginWithIosErrorInvalidSignature, &Hub::OnLoginWithIosErrorInvalidSignatureTime,
         &Hub::OnLoginWithIosErrorPlayerSecretAlreadyConfigured,
         &Hub::OnLoginWithIosErrorPlayerSecretNotConfigured,
         &Hub::OnLoginWithIosErrorRequestViewConstraintParamsNotAllowed,
         &Hub::OnLoginWithIosErrorSignedRequestNotAllowed, &Hub::OnLoginWithIosErrorSomethingElse},
        /*isAboutDevice=*/true);
    // The remaining SomethingElse events, for errors without a more exact explanation.
    add("That did not work. Please try again later.", Dialog::kNoField,
        {&Hub::OnRegisterBackendUserErrorSignupErrorSomethingElse,
         &Hub::OnAddUsernamePasswordErrorSomethingElse,
         &Hub::OnUpdateUserTitleDisplayNameErrorSomethingElse,
         &Hub::OnLoginWithFacebookErrorSomethingElse,
         &Hub::OnLoginWithEmailAddressErrorSomethingElse});
    // Nothing that the player types can cure these, so no field is named. The same kinds of error
    // from an Android or iOS log-in belong to the device group instead.
    add("The server is not set up for this.", Dialog::kNoField,
        {&Hub::OnRegisterBackendUserErrorEncryptionKeyMissing,
         &Hub::OnRegisterBackendUserErrorInvalidPartnerResponse,
         &Hub::OnUpdateUserTitleDisplayNameErrorInvalidPartnerResponse,
         &Hub::OnLoginWithFacebookErrorEncryptionKeyMissing,
         &Hub::OnLoginWithFacebookErrorEvaluationModePlayerCountExceeded,
         &Hub::OnLoginWithFacebookErrorPlayerSecretAlreadyConfigured,
         &Hub::OnLoginWithFacebookErrorPlayerSecretNotConfigured,
         &Hub::OnLoginWithFacebookErrorRequestViewConstraintParamsNotAllowed,
         &Hub::OnLoginWithEmailAddressErrorRequestViewConstraintParamsNotAllowed});
    return texts;
}

}  // namespace quib
