/// The folder of the saved game, locked against a second copy of the program: the installation's
/// secrets, and the preference file that belongs to them.
///
/// Opening it only reads. Whatever must be put right first (setting an unusable file aside, storing
/// new secrets) is done by the next write, so a disk that refuses now loses nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/installation.h"
#include "platform/storage/preference_file.h"

namespace quib {

class SaveFolder {
public:
    /// Throws when another process holds the folder.
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    struct Contents {
        PreferenceValues values;
        std::optional<std::string> loss;  ///< Why an earlier saved game is being set aside.
    };
    /// Call once, before anything else.
    Contents Read();
    const Installation& GetInstallation() const { return installation; }

    /// Whether there is something to write even without changes.
    bool NeedsRepair() const { return !isInstallationStored || !unusableFiles.empty(); }
    /// Throws when the disk refuses; what was stored before stays as it is.
    void Write(const PreferenceChanges& changes);
    /// The folder into which unusable files go; it did not exist when this one was opened.
    const std::filesystem::path& AsideFolder() const { return asideFolder; }

private:
    void SetUnusableFilesAside();

    const std::filesystem::path folder;
    const std::filesystem::path asideFolder;
    const int lock;  ///< The folder itself, opened; -1 when it could not be.
    Installation installation;
    bool isInstallationStored = false;
    std::vector<std::string> unusableFiles;
};

}  // namespace quib
