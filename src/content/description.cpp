/*
 * Wraps a parsed JSON document so that each value knows its file and its path. Load reads a
 * resource and passes it to Parse, which makes the root; the lookups then go through Part, which
 * makes a child that shares the document. The typed As functions check the kind of a value before
 * they convert it. Problems end in Fail, which puts file and path in front of the message.
 */
#include "content/description.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace quib {
namespace {

template <int N>
VectorN<N> ReadVector(const Description& description) {
    const std::vector<Description> items = description.Items();
    // The count is checked first, so the loop stays in range. An element of the wrong kind then
    // fails under its own path, such as \"eye[2]\".
    if (items.size() != N) description.Fail(fmt::format("expected {} numbers", N));
    VectorN<N> vector;
    for (int i = 0; i < N; ++i) vector[i] = items[i].As<float>();
    return vector;
}

}  // namespace

Description Description::Load(const std::string& file) {
    const std::optional<std::string> text = Files::Read(Files::Resource(file));
    if (!text) throw std::runtime_error(fmt::format("{}: the file cannot be read", file));
    return Parse(*text, file);
}

Description Description::Parse(std::string_view text, std::string file) {
    Description description;
    description.file = std::move(file);
    try {
        description.value =
            std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::json::exception& error) {
        // The value is still null here, which Fail tolerates because it uses only the file and the
        // path.
        description.Fail(error.what());
    }
    return description;
}

std::vector<std::string> Description::NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Files::Resource(folder))) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
    }
    // A directory is iterated in no specified order, so sorting is what makes the result
    // repeatable.
    std::ranges::sort(names);
    return names;
}

// False for a value that is not an object, too, so a Get with a fallback returns the fallback
// there instead of failing.
bool Description::Has(std::string_view member) const {
    return value->contains(member);
}

Description Description::operator[](std::string_view member) const {
    if (!value->is_object()) Fail("expected an object");
    // At the root the path is empty and \"body\" stays \"body\"; below it, \"length\" becomes
    // \"body.length\".
    std::string memberPath = fmt::format("{}{}{}", path, path.empty() ? "" : ".", member);
    const auto found = value->find(member);
    // There is no value to point at, so the parent's stands in, merely to carry the missing
    // member's path into the error.
    if (found == value->end()) Part(*value, memberPath).Fail("is missing");
    return Part(*found, std::move(memberPath));
}

std::vector<Description> Description::Items() const {
    if (!value->is_array()) Fail("expected a list");
    std::vector<Description> items;
    for (const auto& item : *value) {
        // The size before the push is the index of the new item, so the first is \"[0]\".
        items.push_back(Part(item, fmt::format("{}[{}]", path, items.size())));
    }
    return items;
}

std::vector<Description> Description::Items(std::string_view member) const {
    return Has(member) ? (*this)[member].Items() : std::vector<Description>();
}

std::vector<std::pair<std::string, Description>> Description::Members() const {
    if (!value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Description>> members;
    for (const auto& member : value->items()) {
        members.emplace_back(member.key(), (*this)[member.key()]);
    }
    return members;
}

template <>
bool Description::As() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

// A number written as 3.0 is refused, since the parser stores it as floating point. The float
// version accepts 3 as well as 3.0.
template <>
int Description::As() const {
    if (!value->is_number_integer()) Fail("expected a whole number");
    return value->get<int>();
}

template <>
float Description::As() const {
    if (!value->is_number()) Fail("expected a number");
    return value->get<float>();
}

template <>
std::string Description::As() const {
    if (!value->is_string()) Fail("expected a text");
    return value->get<std::string>();
}

template <>
Vector2 Description::As() const {
    return ReadVector<2>(*this);
}

template <>
Vector3 Description::As() const {
    return ReadVector<3>(*this);
}

template <>
Color Description::As() const {
    std::string text = As<std::string>();
    // Six digits mean full opacity: \"#ff8800\" becomes \"#ff8800ff\", which splits below into
    // 0xff8800 and 255 / 255 = 1.
    if (text.size() == 7) text += "ff";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested before any character is read. Eight hexadecimal digits just fill 32
    // bits, and parsing must reach the end, so a stray letter such as \"z\" fails.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        Fail("expected a colour such as \"#ff8800\"");
    }
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::string Description::Text() const {
    return value->dump();
}

void Description::Fail(std::string_view problem) const {
    throw std::runtime_error(
        fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
}

Description Description::Part(const nlohmann::ordered_json& part, std::string partPath) const {
    Description description;
    // Shares ownership of the document but points at the part, so a child stays valid after the
    // description it came from is gone.
    description.value = {value, &part};
    description.file = file;
    description.path = std::move(partPath);
    return description;
}

}  // namespace quib
