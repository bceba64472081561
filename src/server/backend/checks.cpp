/*
 * Decides which names, addresses, passwords and ids a request may carry. Each check either returns
 * quietly or throws a Refusal, whose code and text Service::Serve turns into the answer. Display
 * names get the closest look: they are decoded from UTF-8 one code point at a time, and each is
 * held against a table of hidden ranges.
 */
#include "server/backend/checks.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/core.h>

#include "protocol/backend_messages.h"

namespace quib::server {
namespace {

using backend::ErrorCode;

// Counts bytes, not code points: a letter outside ASCII takes two to four of the allowance.
bool HasLength(std::string_view text, size_t min, size_t max) {
    return text.size() >= min && text.size() <= max;
}

// The parameter is unsigned because iscntrl is undefined for negative values, which a plain char
// above 0x7F may have.
bool IsPrintable(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}

/// Characters that show nothing, or turn the text around them, so that one name could pass for
/// another or disguise what follows it on a screen.
constexpr char32_t kHiddenCharacters[][2] = {
    {0x0080, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x3164, 0x3164}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0xE0000, 0xE0FFF},
};

/// The next code point of well-formed UTF-8, or nothing.
std::optional<char32_t> NextCodePoint(std::string_view& text) {
    // The text must not be empty here; the loop in IsVisibleText sees to that.
    const auto lead = static_cast<unsigned char>(text[0]);
    // Leads 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong forms,
    // and 0xF5 upwards lies beyond Unicode. All of them get length 0.
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (length == 0 || text.size() < static_cast<size_t>(length)) return std::nullopt;
    // The mask strips the length bits from the lead. For E2 82 AC it leaves 2, and the loop then
    // makes 0x82 and 0x20AC of it.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    // Refuses a point spelled with more bytes than it needs, such as E0 80 AF for 0x2F, as well as
    // surrogates and anything past 0x10FFFF, which a lead of F4 can still reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallestOfLength[length] || point > 0x10FFFF ||
        (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    // Only a good code point shortens the text, which is what moves the caller's loop on.
    text.remove_prefix(length);
    return point;
}

bool IsVisibleText(std::string_view text) {
    while (!text.empty()) {
        const std::optional<char32_t> point = NextCodePoint(text);
        if (!point || *point < 0x20 || *point == 0x7F) return false;
        for (const auto& [first, last] : kHiddenCharacters) {
            if (*point >= first && *point <= last) return false;
        }
    }
    return true;
}

}  // namespace

void CheckUsername(std::string_view username) {
    if (HasLength(username, 3, 20) &&
        std::ranges::all_of(username, [](unsigned char c) { return std::isalnum(c); })) {
        return;
    }
    throw Refusal(ErrorCode::InvalidUsername, "A user name has 3 to 20 letters and digits.");
}

void CheckDisplayName(std::string_view displayName) {
    if (HasLength(displayName, 3, 25) && IsVisibleText(displayName)) return;
    throw Refusal(ErrorCode::InvalidRequest,
                  "A display name has 3 to 25 characters, and each of them shows.");
}

void CheckEmail(std::string_view email) {
    const size_t at = email.find('@');
    // Without an "@", `at` is npos and passes the first two tests, but the search for a dot from
    // there finds nothing. An empty text fails at the same place, so back() is never called on it.
    const bool hasBothParts = at > 0 && at == email.rfind('@') &&
                              email.find('.', at) != std::string_view::npos && email.back() != '.';
    // Line breaks fall to IsPrintable, and angle brackets and commas to the list below, so the
    // address cannot end its header line or add a second recipient.
    if (HasLength(email, 5, 254) && hasBothParts && IsPrintable(email) &&
        email.find_first_of(" <>,;\"\\") == std::string_view::npos) {
        return;
    }
    throw Refusal(ErrorCode::InvalidEmailAddress, "That is not an e-mail address.");
}

void CheckPassword(std::string_view password) {
    if (HasLength(password, 6, 100)) return;
    throw Refusal(ErrorCode::InvalidPassword, "A password has 6 to 100 characters.");
}

void CheckIdentifier(std::string_view member, std::string_view value, size_t minLength) {
    if (HasLength(value, minLength, 100) && IsPrintable(value)) return;
    throw Refusal(ErrorCode::InvalidRequest,
                  fmt::format("{} must have {} to 100 characters.", member, minLength));
}

}  // namespace quib::server
