/*
 * Turns fields into a section's text and back. On loading, an entry looks up its trimmed text with
 * Value, picks a Read by the field's type and, when that fails, has Refuse add to the transfer's
 * message. Saving goes through the matching Write instead. A failed Read leaves the field as it
 * was, which lets a vehicle keep its own value.
 */
#include "workshop/tuning/setup_section.h"

#include "platform/text.h"

namespace quib {
namespace {

template <class T>
bool Take(std::optional<T> value, T& field) {
    field = value.value_or(field);
    return value.has_value();
}

}  // namespace

// Works on a copy, so that 0 or -5 never reaches the field. Saving ends at the first return, after
// the value was written.
bool SetupSection::Positive(std::string_view key, float& field) const {
    float value = field;
    if (!(*this)(key, value)) return false;
    if (value > 0) {
        field = value;
    } else {
        Refuse(key, Value(key));
    }
    return value > 0;
}

void SetupSection::Refuse(std::string_view key, std::string_view value) const {
    transfer.message += fmt::format("(bad value '{}' for {} in [{}])", Trim(value), key, name);
}

std::vector<float> SetupSection::ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(ReplaceAll(ReplaceAll(text, "(", ""), ")", ""), ',')) {
        // One bad piece empties the list: "1, x, 3" gives none, not two.
        if (!Read(piece, numbers.emplace_back())) return {};
    }
    return numbers;
}

std::string SetupSection::Value(std::string_view key) const {
    return std::string(Trim(transfer.text.LoadValue(key, name)));
}

std::string SetupSection::Write(float value) {
    return FloatText(value);
}

std::string SetupSection::Write(int value) {
    return std::to_string(value);
}

std::string SetupSection::Write(bool value) {
    return BoolText(value);
}

std::string SetupSection::Write(Vector3 value) {
    return fmt::format("({}, {}, {})", Write(value.x), Write(value.y), Write(value.z));
}

bool SetupSection::Read(std::string_view text, float& field) {
    return Take(ParseFloat(text), field);
}

bool SetupSection::Read(std::string_view text, int& field) {
    return Take(ParseInt(text), field);
}

bool SetupSection::Read(std::string_view text, bool& field) {
    return Take(ParseBool(text), field);
}

bool SetupSection::Read(std::string_view text, Vector3& field) {
    const std::vector<float> numbers = ReadNumbers(text);
    if (numbers.size() == 3) field = {numbers[0], numbers[1], numbers[2]};
    return numbers.size() == 3;
}

bool SetupSection::Read(std::string_view text, std::string& field) {
    // Any text will do, so callers check names themselves.
    field = text;
    return true;
}

}  // namespace quib
