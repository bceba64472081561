#include "server/backend/checks.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "protocol/backend_messages.h"

namespace quib::server {
namespace {

using backend::ErrorCode;

bool HasLength(std::string_view text, size_t min, size_t max) {
    return text.size() >= min && text.size() <= max;
}

bool IsPrintable(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

void CheckUsername(std::string_view username) {
    if (HasLength(username, 3, 20) &&
        std::ranges::all_of(username, [](unsigned char c) { return std::isalnum(c); })) {
        return;
    }
    throw Refusal(ErrorCode::InvalidUsername, "A user name has 3 to 20 letters and digits.");
}

void CheckDisplayName(std::string_view displayName) {
    if (HasLength(displayName, 3, 25) && IsPrintable(displayName)) return;
    throw Refusal(ErrorCode::InvalidRequest, "A display name has 3 to 25 characters.");
}

void CheckEmail(std::string_view email) {
    const size_t at = email.find('@');
    const bool hasBothParts = at > 0 && at == email.rfind('@') &&
                              email.find('.', at) != std::string_view::npos && email.back() != '.';
    if (HasLength(email, 5, 254) && hasBothParts && IsPrintable(email) &&
        email.find_first_of(" <>,;\"\\") == std::string_view::npos) {
        return;
    }
    throw Refusal(ErrorCode::InvalidEmailAddress, "That is not an e-mail address.");
}

void CheckPassword(std::string_view password) {
    if (HasLength(password, 6, 100)) return;
    throw Refusal(ErrorCode::InvalidPassword, "A password has 6 to 100 characters.");
}

void CheckIdentifier(std::string_view member, std::string_view value, size_t minLength) {
    if (HasLength(value, minLength, 100) && IsPrintable(value)) return;
    throw Refusal(ErrorCode::InvalidRequest,
                  fmt::format("{} must have {} to 100 characters.", member, minLength));
}

}  // namespace quib::server
