/// The secrets of one installation. They are made at random on the first run and never change,
/// because the saved game cannot be read without them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto.h"

namespace quib {

struct Installation {
    AesCipher cipher;          ///< For the enciphered values of the saved game.
    std::string deviceSecret;  ///< 32 bytes, from which the device's id is derived.

    /// That of the running application.
    static const Installation& Current();

    static Installation Generate();
    static std::optional<Installation> FromJson(std::string_view text);
    std::string ToJson() const;
    /// Tells one cipher from another without giving either away. Never 0.
    int Fingerprint() const;
};

}  // namespace quib
