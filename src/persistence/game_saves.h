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
    /// Nothing when the key is absent; and, with a warning, when it holds another kind of value,
    /// does not decipher or fails its check, or when it has lost a value that it is known to have
    /// held (its check or its kept copy is still there).
    static std::optional<std::string> LoadText(const std::string& key, SaveType type);
    /// Deletes the value and what is kept beside it to check it.
    static void DeleteText(const std::string& key);

    // A record of purchases has a copy of its last sound text beside it in the store, so that it
    // can come back when it is found damaged.
    static void KeepCopy(const std::string& key, const std::string& text);
    static std::optional<std::string> FindKeptCopy(const std::string& key);
    /// Whether one is kept, sound or not; it takes no deciphering.
    static bool HasKeptCopy(const std::string& key);
    /// Call before saving a record of purchases. When it is damaged, and nothing has brought it
    /// back, its text is set aside, and the record then lacks what was lost: a copy found later
    /// must be merged into it rather than be replaced by it.
    static void SetDamagedAside(const std::string& key);
    static bool LacksWhatWasLost(const std::string& key);
    static void EndLackOfWhatWasLost(const std::string& key);

    bool operator==(const GameSaves&) const = default;
};

}  // namespace quib
