/// Random tokens, digests and password hashes, on libsodium.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quib::server {

std::string RandomHex(size_t bytes);

/// What is stored in place of a token or a device id, so that the database signs nobody in.
std::string Digest(std::string_view secret);

/// Argon2id. Slow on purpose, so never call these inside a transaction.
std::string HashPassword(std::string_view password);
/// Takes as long with an empty hash, so that timing does not tell which accounts exist.
bool IsPassword(std::string_view password, const std::string& hash);
/// How many passwords have been checked since the start, right or wrong.
int64_t PasswordsChecked();

}  // namespace quib::server
