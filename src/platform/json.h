/// JSON that comes from outside the program: the saved game, the cloud, the remote settings. It may
/// be damaged, so reading it never throws. Include this from sources only; it is slow to compile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quib {

/// Keeps its members in the order in which they were added.
using Json = nlohmann::ordered_json;

/// Nothing unless the text is one JSON object.
std::optional<Json> ParseJsonObject(std::string_view text);
/// On one line, or indented. Bytes that are not UTF-8 become U+FFFD.
std::string JsonText(const Json& value, bool isIndented = false);
/// The text with every sequence that is not UTF-8 replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);

/// The record that `read` makes of a JSON object. Nothing when the text is no object, or when
/// `read` misses a member or finds one of the wrong kind.
template <class Read>
auto ReadJsonRecord(std::string_view text, Read read) -> std::optional<decltype(read(Json()))> {
    const std::optional<Json> object = ParseJsonObject(text);
    if (!object) return std::nullopt;
    try {
        return read(*object);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace quib
