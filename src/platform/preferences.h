/// The player's saved values: whole numbers, floats and texts by key.
///
/// They live in memory, so a value can be read as soon as it is set. At the end of a frame all that
/// changed goes to the disk in one transaction, on a worker thread: after a crash the store holds
/// the state at the end of some frame, never half of one. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

class Preferences {
public:
    /// Opens the store in `folder`, for as long as this object lives. Throws when another process
    /// has it open. A store that cannot be used is set aside, and an empty one takes its place.
    explicit Preferences(const std::filesystem::path& folder);
    /// Writes what is left, and waits for the disk.
    ~Preferences();

    /// Call at the end of each frame. While the disk refuses, the changes wait and are tried again.
    void Commit();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    /// Nothing when the key is absent or holds another kind of value.
    static std::optional<int> FindInt(std::string_view key);
    static std::optional<float> FindFloat(std::string_view key);
    static std::optional<std::string> FindString(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = "");

    /// The oldest thing that the player has not yet been told about the saved game, in words for
    /// the screen: that it was set aside, that it cannot be written, or that it can be again.
    static std::optional<std::string> TakeNotice();
    /// Adds a notice of the game's own, such as a value that it found damaged.
    static void Tell(std::string notice);
    /// Takes back a notice that the player has not been shown yet, as when it no longer holds.
    static void Withdraw(std::string_view notice);

private:
    friend struct Installation;
    struct State;

    static State& Current();

    static inline State* current = nullptr;
    std::unique_ptr<State> state;
};

}  // namespace quib
