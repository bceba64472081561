/*
 * Makes, reads and writes the secrets of one installation: the cipher's key and vector, and the
 * device secret. ToJson and FromJson carry them as Base64, and FromJson accepts a record only when
 * each has its exact size. Fingerprint derives from the cipher the number by which a preference
 * file is matched to its installation.
 */
#include "platform/installation.h"

#include "platform/json.h"

namespace quib {
namespace {

constexpr size_t kDeviceSecretSize = 32;

template <size_t N>
bool Fill(std::array<uint8_t, N>& field, std::string_view bytes) {
    // Bytes of another length leave the field as it was, and the caller learns of it from the
    // result.
    if (bytes.size() == N) std::ranges::copy(bytes, field.begin());
    return bytes.size() == N;
}

template <size_t N>
std::string Base64Of(const std::array<uint8_t, N>& field) {
    return ToBase64(std::string(field.begin(), field.end()));
}

}  // namespace

Installation Installation::Generate() {
    Installation installation{.deviceSecret = SecureRandom::Bytes(kDeviceSecretSize)};
    AesCipher& cipher = installation.cipher;
    Fill(cipher.key, SecureRandom::Bytes(cipher.key.size()));
    Fill(cipher.vector, SecureRandom::Bytes(cipher.vector.size()));
    return installation;
}

std::optional<Installation> Installation::FromJson(std::string_view text) {
    Installation installation;
    const std::optional<bool> isWhole = ReadJsonRecord(text, [&](const Json& object) {
        const auto bytes = [&](const char* member) {
            return FromBase64(object.at(member).get<std::string>()).value_or("");
        };
        installation.deviceSecret = bytes("deviceSecret");
        return Fill(installation.cipher.key, bytes("cipherKey")) &&
               Fill(installation.cipher.vector, bytes("cipherVector")) &&
               installation.deviceSecret.size() == kDeviceSecretSize;
    });
    // No result and a false one are treated alike, so a half-filled installation never gets out.
    if (!isWhole.value_or(false)) return std::nullopt;
    return installation;
}

std::string Installation::ToJson() const {
    const Json object{{"cipherKey", Base64Of(cipher.key)},
                      {"cipherVector", Base64Of(cipher.vector)},
                      {"deviceSecret", ToBase64(deviceSecret)}};
    return JsonText(object, true) + "\n";
}

int Installation::Fingerprint() const {
    constexpr int kDigits = 7;  // As many as a positive int holds.
    // Seven hexadecimal digits reach at most 268435455, so the result lies between 1 and
    // 268435456. It is never 0, which SQLite reports as the user_version of a file where none was
    // set.
    return std::stoi(Md5Hex(cipher.Encrypt("fingerprint")).substr(0, kDigits), nullptr, 16) + 1;
}

}  // namespace quib
