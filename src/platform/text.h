/// Numbers as text and back, and a few string helpers. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

/// A whole number with thousands separators: "12,345".
std::string GroupedText(int64_t value);
/// The general form of a float, with up to seven digits: "0.25", "3", "1E-05".
std::string FloatText(float value);
/// "True" or "False".
std::string BoolText(bool value);

/// The parsers ignore surrounding blanks and give nothing for anything else that is not a value.
std::optional<int> ParseInt(std::string_view text);
/// Only finite numbers are values.
std::optional<float> ParseFloat(std::string_view text);
/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Keeps empty fields, so an empty text gives one empty field.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& fields, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace quib
