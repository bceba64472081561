/*
 * Wraps OpenSSL and libsodium for strings of raw bytes: AES-256 in CBC mode, Base64, digests in
 * hexadecimal and random numbers. Both directions of the cipher go through Transform. Input that
 * cannot be deciphered or decoded gives an empty optional, while a missing digest, a key of the
 * wrong length or a missing random source throws.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <sodium.h>

namespace quib {
namespace {

const uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

uint8_t* BytesOf(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

std::optional<std::string> Transform(const AesCipher& cipher, std::string_view input,
                                     bool shouldEncrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering, so 11 bytes become 16, and 16 become 32. One
    // spare block is room enough in either direction.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodyLength = 0;
    int tailLength = 0;
    const bool isDone =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, cipher.key.data(),
                          cipher.vector.data(), shouldEncrypt) &&
        EVP_CipherUpdate(context.get(), BytesOf(output), &bodyLength, BytesOf(input),
                         static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), BytesOf(output) + bodyLength, &tailLength);
    if (!isDone) {
        // What is left in the thread's error queue would be blamed on its next TLS connection.
        ERR_clear_error();
        return std::nullopt;
    }
    // The two calls share the output between them: deciphering one block that holds 11 bytes gives
    // 0 from the update and 11 from the final call.
    output.resize(bodyLength + tailLength);
    return output;
}

void OpenRandomSource() {
    // A repeated call returns 1, which is no failure, so every user of the random source may call
    // this first.
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of random numbers");
}

}  // namespace

std::string AesCipher::Encrypt(std::string_view bytes) const {
    // Equal input gives equal output under one cipher, which Installation::Fingerprint relies on.
    // A failure surfaces as std::bad_optional_access.
    return Transform(*this, bytes, true).value();
}

std::optional<std::string> AesCipher::Decrypt(std::string_view bytes) const {
    // A result shows only that the length and the padding were sound, which another key can also
    // bring about by chance.
    return Transform(*this, bytes, false);
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The encoder also
    // writes a final zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(BytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

// OpenSSL's decoder lets misplaced padding through, and counts padding as data.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // With no characters to ignore and no end pointer, a space or anything after the padding makes
    // the whole text fail.
    if (sodium_base642bin(BytesOf(bytes), bytes.size(), text.data(), text.size(), nullptr, &length,
                          nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<uint8_t, 16> digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("the MD5 digest is not available");
    }
    // The format applies to each byte, so 10 becomes "0a" and the digest has 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string KeyedDigestHex(std::string_view key, std::string_view bytes) {
    std::array<uint8_t, 16> digest;
    if (key.size() < crypto_generichash_KEYBYTES_MIN ||
        key.size() > crypto_generichash_KEYBYTES_MAX) {
        throw std::invalid_argument("a keyed digest needs a key of 16 to 64 bytes");
    }
    crypto_generichash(digest.data(), digest.size(), BytesOf(bytes), bytes.size(), BytesOf(key),
                       key.size());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecureRandom::Bytes(size_t count) {
    OpenRandomSource();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

uint32_t SecureRandom::Below(uint32_t end) {
    OpenRandomSource();
    // Gives 0 to `end` - 1, all equally likely; an `end` of 0 or 1 gives 0.
    return randombytes_uniform(end);
}

}  // namespace quib
