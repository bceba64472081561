/*
 * Converts numbers and flags to text and back, and does simple string work byte by byte. The
 * parsers ignore blanks at both ends, must use up all the rest, and return nothing on failure.
 * Only the letters A to Z change case, so other UTF-8 text passes through intact.
 */
#include "platform/text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace quib {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. The plus of "+-5" is left in place so that the text
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // "12px" stops before the end and is refused, as are an empty text and a number too large for
    // the type.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

}  // namespace

std::string GroupedText(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Commas go in from the right, so earlier positions stay valid. The sign is no digit:
    // "-123456" becomes "-123,456" and not "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string FloatText(float value) {
    // The test for zero also catches -0, which would otherwise print its sign.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

// Empty fields are kept: "a,,b" gives three fields, and an empty text gives one empty field.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    return fields;
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    return fmt::to_string(fmt::join(fields, separator));
}

// The result is a view into the given text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever without using anything up, so it changes nothing.
    // Replacements are not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace quib
