/// Where the game's files are, and whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

class Files {
public:
    /// The name of the player's folders. The workshop has its own, so that it touches no save.
    static inline std::string productName = "quib";

    /// The player's folders, by the XDG rules. Each is made when it is first asked for.
    static std::filesystem::path DataFolder();
    static std::filesystem::path ConfigFolder();
    static std::filesystem::path CacheFolder();
    /// The folder of the running program.
    static std::filesystem::path ProgramFolder();
    /// A path in the read-only resources, in the source tree or in an installation.
    static std::filesystem::path Resource(const std::filesystem::path& relative);

    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Replaces the file in one step, readable by its owner only. A failed write leaves the old
    /// one.
    [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view content);
};

/// A fresh folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Puts the player's data, config and cache folders of this process and its children under `home`.
void UsePlayerHome(const std::filesystem::path& home);

}  // namespace quib
