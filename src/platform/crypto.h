/// Ciphers, digests and unguessable numbers. Bytes travel in strings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

/// AES-256 in CBC mode with PKCS#7 padding.
struct AesCipher {
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> vector{};  ///< Every text starts from it.

    std::string Encrypt(std::string_view bytes) const;
    /// Nothing when the length or the padding is wrong.
    std::optional<std::string> Decrypt(std::string_view bytes) const;
};

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// 32 lower-case hexadecimal digits. A fingerprint, not a protection.
std::string Md5Hex(std::string_view bytes);
/// A keyed digest (BLAKE2b) in 32 lower-case hexadecimal digits. Without the key, of 16 to 64
/// bytes, it can be neither made nor told from chance.
std::string KeyedDigestHex(std::string_view key, std::string_view bytes);

/// From the system's source, for keys and passwords. It is no part of a repeatable run.
class SecureRandom {
public:
    static std::string Bytes(size_t count);
    /// From 0 up to but not including `end`, each as likely as the others.
    static uint32_t Below(uint32_t end);
};

}  // namespace quib
