/*
 * Converts between UTF-8 and code points. Decoding moves on by at least one byte each time, so it
 * ends on malformed input too; both directions take the length of a sequence from the same
 * boundaries.
 */
#include "platform/ui/text/utf8.h"

#include <bit>

namespace quib {
namespace {

/// The first character that takes one, two, three and four bytes, and the end of Unicode.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0x80, 0x800, 0x10000, 0x110000};

/// The character at the start of a text, and its length in bytes.
std::pair<char32_t, int> DecodeOne(std::string_view text) {
    constexpr std::pair<char32_t, int> kInvalid = {kReplacementCharacter, 1};
    const auto lead = static_cast<uint8_t>(text[0]);
    // The leading one bits give the length: 0xe2 has three. One alone marks a continuation byte,
    // which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return kInvalid;

    // The shift binds first: for three bytes the mask is 0x0f, so e2 82 ac starts from 2 and ends
    // as 0x20ac.
    char32_t character = lead & 0x7f >> length;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kInvalid;
        character = character << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = character >= 0xd800 && character < 0xe000;
    // Refuses overlong forms: c0 80 would give 0, which needs one byte.
    const bool fitsLength =
        character >= kFirstOfLength[length - 1] && character < kFirstOfLength[length];
    return fitsLength && !isSurrogate ? std::pair(character, length) : kInvalid;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, length] = DecodeOne(text);
        characters += character;
        text.remove_prefix(length);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int length =
            std::ranges::upper_bound(kFirstOfLength, character) - kFirstOfLength.begin();
        // The cast below keeps the low byte: 0xff00 >> 3 is 0x1fe0, which gives 0xe0.
        const int lead = length == 1 ? 0 : 0xff00 >> length;
        bytes += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
        }
    }
    return bytes;
}

}  // namespace quib
