/// Reads the JSON descriptions in resources/. Whatever is missing or of the wrong kind throws an
/// error that names the file and the member: "trucks/ZEre.json: body.length: expected a number".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/color.h"
#include "platform/maths.h"

namespace quib {

/// One value somewhere in a description. Cheap to copy, and safe to read from several threads.
class Description {
public:
    /// Takes a path under resources/.
    static Description Load(const std::string& file);
    static Description Parse(std::string_view text, std::string file);
    /// The names, without ".json" and sorted, of the descriptions in a folder under resources/.
    static std::vector<std::string> NamesIn(const std::string& folder);

    bool Has(std::string_view member) const;
    /// A member that must be there.
    Description operator[](std::string_view member) const;
    /// The elements of this list.
    std::vector<Description> Items() const;
    /// The elements of a list member; none when it is absent.
    std::vector<Description> Items(std::string_view member) const;
    /// The members of this object, in the file's order.
    std::vector<std::pair<std::string, Description>> Members() const;

    /// T is bool, int, float, std::string, Vector2 or Vector3 (lists of numbers), or Color
    /// ("#rrggbb" or "#rrggbbaa").
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view member) const {
        return (*this)[member].As<T>();
    }
    template <class T>
    T Get(std::string_view member, T fallback) const {
        return Has(member) ? Get<T>(member) : std::move(fallback);
    }
    /// Overwrites a field, which holds its default, when the member is there.
    template <class T>
    void Read(std::string_view member, T& field) const {
        field = Get(member, field);
    }
    template <class T>
    std::vector<T> List(std::string_view member) const {
        std::vector<T> values;
        for (const Description& item : (*this)[member].Items()) values.push_back(item.As<T>());
        return values;
    }
    /// The value that this word stands for.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

    /// This value as JSON text.
    std::string Text() const;
    /// Throws the error for something wrong with this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Description Part(const nlohmann::ordered_json& part, std::string partPath) const;

    std::shared_ptr<const nlohmann::ordered_json> value;  ///< Keeps the whole document alive.
    std::string file;
    std::string path;
};

// clang-format off
template <> bool Description::As() const;
template <> int Description::As() const;
template <> float Description::As() const;
template <> std::string Description::As() const;
template <> Vector2 Description::As() const;
template <> Vector3 Description::As() const;
template <> Color Description::As() const;
// clang-format on

template <class T>
T Description::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string word = As<std::string>();
    std::string known;
    for (const auto& [name, choice] : choices) {
        if (name == word) return choice;
        known.append(known.empty() ? "" : ", ").append(name);
    }
    Fail("expected one of " + known);
}

}  // namespace quib
