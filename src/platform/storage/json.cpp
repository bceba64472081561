#include "platform/json.h"

namespace quib {

std::optional<Json> ParseJsonObject(std::string_view text) {
    // Copying and writing a value are recursive, so depth must be refused at the door.
    constexpr int kMaxDepth = 32;
    bool isTooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
        isTooDeep |= depth > kMaxDepth;
        return !isTooDeep;
    };
    Json value = Json::parse(text, limitDepth, false);
    if (isTooDeep || !value.is_object()) return std::nullopt;
    return value;
}

std::string JsonText(const Json& value, bool isIndented) {
    return value.dump(isIndented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string ValidUtf8(std::string_view bytes) {
    return Json::parse(JsonText(bytes));
}

}  // namespace quib
