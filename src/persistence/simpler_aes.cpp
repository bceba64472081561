/*
 * Texts are encrypted to Base64 and back, and a check of 32 hex digits ties each cipher text to
 * the key it is stored under. Both rest on the installation's cipher key, the check by way of a
 * second key derived from it. After a change to a label, a message layout or a digit count here,
 * checks that are already stored no longer match.
 */
#include "persistence/simpler_aes.h"

#include <fmt/core.h>

#include "platform/crypto.h"
#include "platform/installation.h"
#include "platform/json.h"

namespace quib {
namespace {

constexpr size_t kOwnerDigits = 8;
constexpr size_t kTextDigits = 24;

/// Not the cipher's key itself, which has another use.
std::string CheckKey() {
    const auto& key = Installation::Current().cipher.key;
    return KeyedDigestHex(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()),
                          "saved value check");
}

std::string OwnerPart(const std::string& checkKey, std::string_view key) {
    return KeyedDigestHex(checkKey, fmt::format("key\n{}", key)).substr(0, kOwnerDigits);
}

}  // namespace

std::string SimplerAES::Encrypt(std::string_view unencrypted) {
    return ToBase64(Installation::Current().cipher.Encrypt(unencrypted));
}

std::optional<std::string> SimplerAES::Decrypt(std::string_view encrypted) {
    const std::optional<std::string> bytes = FromBase64(encrypted);
    if (!bytes) return std::nullopt;
    const std::optional<std::string> text = Installation::Current().cipher.Decrypt(*bytes);
    if (!text) return std::nullopt;
    return ValidUtf8(*text);
}

std::string SimplerAES::Check(std::string_view key, std::string_view encrypted) {
    const std::string checkKey = CheckKey();
    // The storage key is digested along with the text, so a cipher text moved to another key does
    // not fit its check there.
    return OwnerPart(checkKey, key) +
           KeyedDigestHex(checkKey, fmt::format("text\n{}\n{}", key, encrypted))
               .substr(0, kTextDigits);
}

bool SimplerAES::IsCheckFor(std::string_view check, std::string_view key) {
    // Only the first 8 of the 32 digits are compared, so true does not mean that the value is
    // intact.
    return check.size() == kOwnerDigits + kTextDigits &&
           check.substr(0, kOwnerDigits) == OwnerPart(CheckKey(), key);
}

}  // namespace quib
