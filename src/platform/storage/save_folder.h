/// The folder of the saved game, locked against a second copy of the program: the installation's
/// secrets, and the preference file that belongs to them.
///
/// Opening it only reads. Whatever must be put right first (setting an unusable file aside, storing
/// new secrets) is done by the next write, so a disk that refuses now loses nothing. Only a file
/// that is damaged for good is set aside; one that cannot be read just now is left as it is, and
/// nothing is written for as long as the folder is open.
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
    /// Throws when the folder cannot be locked, as when another process holds it.
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    struct Contents {
        PreferenceValues values;
        std::optional<std::string> loss;        ///< Why an earlier saved game is being set aside.
        bool isInstallationLost = false;        ///< Only what it had enciphered is lost.
        std::optional<std::string> unreadable;  ///< Why the saved game cannot be read now.
        /// What was wrong with the file, which nothing was lost by and the next write puts right.
        std::optional<std::string> repaired;
        /// Why the saved game is played from but never written: a newer version made it.
        std::optional<std::string> newer;
    };
    /// Call once, before anything else.
    Contents Read();
    const Installation& GetInstallation() const { return installation; }

    /// Whether there is something to write even without changes.
    bool NeedsRepair() const {
        return !isUnreadable &&
               (!isInstallationStored || !unusableFiles.empty() || isHeaderDamaged);
    }
    /// Whether writing is given up for this run, because the saved game could not be read.
    bool IsUnreadable() const { return isUnreadable; }
    /// Throws when the disk refuses; what was stored before stays as it is.
    void Write(const PreferenceChanges& changes);
    /// The folder into which unusable files go; it did not exist when this one was opened.
    const std::filesystem::path& AsideFolder() const { return asideFolder; }

private:
    void SetUnusableFilesAside();
    /// SQLite would apply files that this program never makes.
    std::optional<std::string> SetForeignSidecarsAside();

    const std::filesystem::path folder;
    const std::filesystem::path asideFolder;
    const int lock;  ///< The folder itself, opened.
    Installation installation;
    bool isInstallationStored = false;
    bool isUnreadable = false;
    bool isHeaderDamaged = false;
    std::vector<std::string> unusableFiles;
};

}  // namespace quib
