/// The cipher for stored texts: UTF-8 in, Base64 out, under the installation's key. The same text
/// always gives the same cipher text. It keeps a curious player out of the saved game, no more.
///
/// The cipher itself tells no damage from a sound text in most places, so each stored cipher text
/// has a keyed check beside it. Its first part says that a value was stored under that key by this
/// installation, so a check that has lost its value is found as well; the rest covers the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quib {

class SimplerAES {
public:
    static std::string Encrypt(std::string_view unencrypted);
    /// Nothing when the text is not Base64, or its length or padding is wrong.
    static std::optional<std::string> Decrypt(std::string_view encrypted);

    /// The check of `encrypted`, stored under `key`.
    static std::string Check(std::string_view key, std::string_view encrypted);
    /// Whether this installation made `check` for a value under `key`, whatever that value was.
    static bool IsCheckFor(std::string_view check, std::string_view key);
};

}  // namespace quib
