/// The SQLite file behind the preferences. It is open only for the length of a call, so a disk that
/// was full or read-only works again as soon as it has been put right.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace quib {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// No value means that the key was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// Both calls throw when they fail. `owner` is the fingerprint of the installation: a file that was
/// written under another cipher cannot be read.
PreferenceValues ReadPreferenceFile(const std::filesystem::path& file, int owner);
/// Makes the file when it is not there. Either every change is stored, or none.
void WritePreferenceFile(const std::filesystem::path& file, int owner,
                         const PreferenceChanges& changes);

}  // namespace quib
