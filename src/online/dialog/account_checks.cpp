#include "online/dialog/account_checks.h"

#include <regex>

#include "platform/ui/text/utf8.h"

namespace quib {
namespace {

constexpr size_t kShortestName = 3;
constexpr size_t kLongestName = 20;
constexpr size_t kLongestAddress = 254;

std::wregex MakeMailValidator() {
    const std::wstring wide = L"\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF";
    const std::wstring atom = L"[-a-z0-9!#$%&'*+/=?^_`{|}~" + wide + L"]+";
    const std::wstring quoted = LR"("([^"\\\r\n]|\\[^\n])*")";
    // A label may hold dots, so one label stands for all but the last. That also keeps a long
    // address from taking exponential time.
    const auto label = [&](const std::wstring& ends) {
        const std::wstring end = L"[" + ends + wide + L"]";
        return end + L"([-a-z0-9._~" + wide + L"]*" + end + L")?";
    };
    const std::wstring local = atom + L"(\\." + atom + L")*|" + quoted;
    return std::wregex(L"(" + local + L")@" + label(L"a-z0-9") + L"\\." + label(L"a-z") + L"\\.?");
}

}  // namespace

UsernameProblem CheckUsername(std::string_view name) {
    static const std::regex pattern("^[a-zA-Z0-9]*$");
    // Counted in UTF-16 units, as the backend counts: a character beyond the first plane is two.
    size_t length = 0;
    for (const char32_t character : DecodeUtf8(name)) length += character > 0xFFFF ? 2 : 1;
    if (length < kShortestName) return UsernameProblem::TooShort;
    if (length > kLongestName) return UsernameProblem::TooLong;
    return std::regex_match(name.begin(), name.end(), pattern) ? UsernameProblem::None
                                                               : UsernameProblem::InvalidCharacters;
}

bool IsEmailAddress(std::string_view text) {
    static const std::wregex mailValidator = MakeMailValidator();
    const std::u32string characters = DecodeUtf8(text);
    return characters.size() <= kLongestAddress &&
           std::regex_match(std::wstring(characters.begin(), characters.end()), mailValidator);
}

}  // namespace quib
