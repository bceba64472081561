/// Turns the backend's error codes into the events of MessagingAuth.
#pragma once

#include "protocol/backend_messages.h"

namespace quib {

enum class AccountOperation {
    DeviceLogin,
    EmailLogin,
    FacebookLogin,
    AddUsername,
    DisplayName,
    Recovery,
    Registration
};

/// Logs the message and the details.
void OnBackendError(const backend::Error& error);
/// Logs the error, and raises the event that explains it for this operation.
void ReportAccountError(AccountOperation operation, const backend::Error& error);

/// The same as a request's error callback.
inline auto ReportErrorOf(AccountOperation operation) {
    return [operation](const backend::Error& error) { ReportAccountError(operation, error); };
}

}  // namespace quib
