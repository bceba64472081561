#include "persistence/simpler_aes.h"

#include "platform/installation.h"
#include "platform/json.h"

namespace quib {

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

}  // namespace quib
