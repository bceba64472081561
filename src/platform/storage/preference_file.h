/// The SQLite file behind the preferences. It is open only for the length of a call, so a disk that
/// was full or read-only works again as soon as it has been put right.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/crypto.h"

namespace quib {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// No value means that the key was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// The file is damaged for good. Any other error may pass, as when the disk is read-only now.
struct DamagedPreferenceFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file was written under the cipher of another installation. What it holds in the clear is
/// still good.
struct ForeignPreferenceFile : std::runtime_error {
    PreferenceValues values;

    explicit ForeignPreferenceFile(PreferenceValues values)
        : std::runtime_error("it was written under another installation.json"),
          values(std::move(values)) {}
};

/// The file was written under this installation's cipher, but the field of its header that says
/// so has been damaged. Nothing else is lost.
struct DamagedPreferenceHeader : std::runtime_error {
    PreferenceValues values;

    explicit DamagedPreferenceHeader(PreferenceValues values)
        : std::runtime_error("the field of its header that names the installation is damaged"),
          values(std::move(values)) {}
};

/// The file has a layout that a newer version of the program made. It must not be written to.
struct NewerPreferenceFile : std::runtime_error {
    PreferenceValues values;  ///< What this version can read of it.

    explicit NewerPreferenceFile(PreferenceValues values)
        : std::runtime_error("it was written by a newer version of the game"),
          values(std::move(values)) {}
};

/// Both calls throw when they fail. `owner` is the fingerprint of the installation. With `cipher`,
/// the installation's own, a file that names another installation is tried with it before it is
/// called foreign.
PreferenceValues ReadPreferenceFile(const std::filesystem::path& file, int owner,
                                    const AesCipher* cipher = nullptr);
/// Makes the file when it is not there. Either every change is stored, or none.
void WritePreferenceFile(const std::filesystem::path& file, int owner,
                         const PreferenceChanges& changes);

}  // namespace quib
