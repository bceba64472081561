/*
 * Makes the server's self-signed certificate on first use and computes the pin of its public key.
 * An existing file is kept, so later starts have the same key and therefore the same pin. The pin
 * is read from the file even when that has just been written.
 */
#include "server/web/certificate.h"

#include <array>
#include <memory>

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

namespace quib::server {
namespace {

namespace fs = std::filesystem;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

void Create(const fs::path& file) {
    constexpr long kLifetimeSeconds = 30L * 365 * 24 * 3600;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    const auto* commonName = reinterpret_cast<const unsigned char*>("quib-server");

    // Written under another name and renamed at the end, because SelfSigned asks only whether the
    // file exists and would never replace a half-written one.
    const fs::path draft = file.string() + ".new";
    const Owned<BIO, BIO_free> out(BIO_new_file(draft.c_str(), "w"));
    // The chain stops at the first failure. The flush is part of it because `out` is closed only
    // after the rename, when a failed write would go unnoticed.
    const bool isWritten =
        key && out && ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
        X509_gmtime_adj(X509_getm_notBefore(x509), 0) &&
        X509_gmtime_adj(X509_getm_notAfter(x509), kLifetimeSeconds) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
        X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, key.get()) &&
        X509_sign(x509, key.get(), EVP_sha256()) && PEM_write_bio_X509(out.get(), x509) &&
        PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
        BIO_flush(out.get()) == 1;
    if (!isWritten) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    fs::rename(draft, file);
}

std::string PinOf(const fs::path& file) {
    const Owned<BIO, BIO_free> in(BIO_new_file(file.c_str(), "r"));
    const Owned<X509, X509_free> certificate(
        in ? PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr) : nullptr);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // Digests the public key's structure and not the whole certificate, so another certificate for
    // the same key would have the same pin.
    if (!certificate ||
        !ASN1_item_digest(ASN1_ITEM_rptr(X509_PUBKEY), EVP_sha256(),
                          X509_get_X509_PUBKEY(certificate.get()), digest.data(), nullptr)) {
        throw std::runtime_error(fmt::format("{} holds no certificate", file.string()));
    }
    std::array<unsigned char, 2 * SHA256_DIGEST_LENGTH> base64{};
    // The 32 bytes become 44 characters; the zero that is written after them is not counted in the
    // length.
    const int length = EVP_EncodeBlock(base64.data(), digest.data(), digest.size());
    return {base64.begin(), base64.begin() + length};
}

}  // namespace

Certificate Certificate::SelfSigned(const fs::path& folder) {
    const fs::path file = folder / "identity.pem";
    if (!fs::exists(file)) Create(file);
    return {file, file, PinOf(file)};
}

}  // namespace quib::server
