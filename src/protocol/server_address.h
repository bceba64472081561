/// The one line that players need to reach a server: "https://host:port", followed by "#" and the
/// pin of its key when it made its own certificate.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quib {

struct ServerAddress {
    std::string host;
    int port = 443;
    /// The Base64 SHA-256 digest of the server's public key. Empty when an authority vouches for
    /// it.
    std::string pin;

    static std::optional<ServerAddress> Parse(std::string_view text);

    std::string Text() const;
    /// `path` begins with "/".
    std::string Url(std::string_view path) const;
};

}  // namespace quib
