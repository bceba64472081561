/// The SQLite file behind the preferences. It is open only for the length of a call, so a disk that
/// was full or read-only works again as soon as it has been put right.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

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

/// Both calls throw when they fail. `owner` is the fingerprint of the installation.
PreferenceValues ReadPreferenceFile(const std::filesystem::path& file, int owner);
/// Makes the file when it is not there. Either every change is stored, or none.
void WritePreferenceFile(const std::filesystem::path& file, int owner,
                         const PreferenceChanges& changes);

}  // namespace quib
