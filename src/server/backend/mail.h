#pragma once

#include <string_view>

#include "server/operator_files.h"

namespace quib::server {

/// Hands a plain-text mail to the operator's SMTP server, and throws when it does not take it.
/// `to` must have passed CheckEmail, as it goes into a header.
void SendMail(const MailSettings& settings, std::string_view to, std::string_view subject,
              std::string_view text);

}  // namespace quib::server
