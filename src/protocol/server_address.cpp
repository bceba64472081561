/*
 * Reads and writes the address line that players pass around, with one pattern for the whole of
 * it.
 */
#include "protocol/server_address.h"

#include <regex>

#include <fmt/core.h>

namespace quib {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    static const std::regex kForm(
        R"(https://([A-Za-z0-9.-]{1,253})(?::(\d{1,5}))?/?(?:#([A-Za-z0-9+/]{43}=))?)");
    std::cmatch match;
    if (!std::regex_match(text.begin(), text.end(), match, kForm)) return std::nullopt;

    ServerAddress address{.host = match[1], .pin = match[3]};
    // Five digits at most, so stoi cannot overflow: 99999 still parses, and the range check below
    // turns it away.
    if (match[2].matched) address.port = std::stoi(match[2]);
    if (address.port == 0 || address.port > 65535) return std::nullopt;
    return address;
}

std::string ServerAddress::Text() const {
    // The port is written even when it is 443.
    return Url(pin.empty() ? "" : "#" + pin);
}

std::string ServerAddress::Url(std::string_view path) const {
    return fmt::format("https://{}:{}{}", host, port, path);
}

}  // namespace quib
