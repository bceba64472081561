/// The cipher for stored texts: UTF-8 in, Base64 out, under the installation's key. The same text
/// always gives the same cipher text. It keeps a curious player out of the saved game, no more.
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
};

}  // namespace quib
