#pragma once

#include <filesystem>
#include <string>

namespace quib::server {

/// The PEM files with which the server proves who it is.
struct Certificate {
    std::filesystem::path chainFile;
    std::filesystem::path keyFile;
    std::string pin;  ///< Of the public key; empty for the operator's own certificate.

    /// The self-signed certificate in this folder, which is made when there is none.
    static Certificate SelfSigned(const std::filesystem::path& folder);
};

}  // namespace quib::server
