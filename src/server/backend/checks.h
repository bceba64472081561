/// What the backend accepts from a request. Each check throws a Refusal.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quib::server {

/// Ends an operation with an error for the client. The message never quotes the request.
struct Refusal : std::runtime_error {
    int code;

    Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
};

void CheckUsername(std::string_view username);
void CheckDisplayName(std::string_view displayName);
void CheckEmail(std::string_view email);
void CheckPassword(std::string_view password);
/// For ids and keys: `minLength` to 100 bytes, and no control characters.
void CheckIdentifier(std::string_view member, std::string_view value, size_t minLength = 1);

}  // namespace quib::server
