/*
 * Makes random tokens and reduces secrets to a form fit for storage, through libsodium. Tokens get
 * a fast digest without a salt, so the same token gives the same text and can be looked up by it;
 * passwords get a slow, salted hash that can only be checked against. Hashing and checking
 * passwords share a small number of turns, so either may block behind other callers.
 */
#include "server/secrets.h"

#include <array>
#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

namespace quib::server {
namespace {

[[maybe_unused]] const int kSodiumStatus = sodium_init();

/// A hash takes 64 MiB, so only a few may run at once.
class HashingTurn {
public:
    HashingTurn() { turns.acquire(); }
    ~HashingTurn() { turns.release(); }

private:
    static inline std::counting_semaphore<> turns{2};
};

std::atomic<int64_t> passwordsChecked = 0;

}  // namespace

// Each byte becomes two digits, so 32 bytes give 64 characters.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return fmt::format("{:02X}", fmt::join(random, ""));
}

std::string Digest(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashPassword(std::string_view password) {
    const HashingTurn turn;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(
            hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash.data();
}

bool IsPassword(std::string_view password, const std::string& hash) {
    ++passwordsChecked;
    if (hash.empty()) {
        // HashPassword takes its own turn, so none may be held here: two threads that each held
        // one of the two turns and wanted another would wait for ever.
        HashPassword(password);
        return false;
    }
    const HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

int64_t PasswordsChecked() {
    return passwordsChecked;
}

}  // namespace quib::server
