/// What the mirror records have in common. A mirror record holds the plain text of saved values
/// under their full keys; it is what the cloud sync uploads, and what it writes back to the store.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace quib {

/// One mirrored value. It has neither key nor value until it is first filled.
struct GameSaveValue {
    std::optional<std::string> key;
    std::optional<std::string> value;

    bool operator==(const GameSaveValue&) const = default;
};

/// Moves values, as plain text, into and out of the preference store.
class GameSaves {
public:
    enum class SaveType { Int, Float, String, Enciphered };
    /// Plain texts by their full keys.
    using Dictionary = std::map<std::string, std::string>;

    /// A number's text that is empty or no number stores nothing.
    static void SaveText(const std::string& key, const std::string& text, SaveType type);
    static void SaveValue(const GameSaveValue& entry, SaveType type);
    static void SaveDictionary(const Dictionary& entries, SaveType type);
    /// Nothing when the key is absent; and, with a warning, when it holds another kind of value or
    /// does not decipher.
    static std::optional<std::string> LoadText(const std::string& key, SaveType type);

    bool operator==(const GameSaves&) const = default;
};

}  // namespace quib
