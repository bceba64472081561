#include "platform/storage/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstallationFile = "installation.json";
constexpr const char* kPreferenceFile = "preferences.db";
constexpr const char* kJournalFile = "preferences.db-journal";

bool IsThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path UnusedAsideFolder(const fs::path& folder) {
    for (int number = 1;; ++number) {
        const fs::path candidate = folder / fmt::format("set-aside-{}", number);
        if (!IsThere(candidate)) return candidate;
    }
}

/// Locking the folder needs no file, so it works on a full or read-only disk too, and the system
/// lets go of it however the process ends.
int Lock(const fs::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened >= 0 && flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(opened);
        throw std::runtime_error(fmt::format(
            "the game is already running with the saved game in {}; close that copy first",
            folder.string()));
    }
    return opened;
}

}  // namespace

SaveFolder::SaveFolder(fs::path path)
    : folder(std::move(path)), asideFolder(UnusedAsideFolder(folder)), lock(Lock(folder)) {}

SaveFolder::~SaveFolder() {
    if (lock >= 0) close(lock);
}

SaveFolder::Contents SaveFolder::Read() {
    const std::optional<Installation> stored =
        Installation::FromJson(Files::Read(folder / kInstallationFile).value_or(""));
    isInstallationStored = stored.has_value();
    installation = stored ? *stored : Installation::Generate();
    if (!stored && IsThere(folder / kInstallationFile)) unusableFiles.push_back(kInstallationFile);

    if (!IsThere(folder / kPreferenceFile)) return {};
    try {
        return {ReadPreferenceFile(folder / kPreferenceFile, installation.Fingerprint())};
    } catch (const std::runtime_error& error) {
        unusableFiles.insert(unusableFiles.end(), {kPreferenceFile, kJournalFile});
        return {.loss = error.what()};
    }
}

void SaveFolder::Write(const PreferenceChanges& changes) {
    SetUnusableFilesAside();
    isInstallationStored =
        isInstallationStored || Files::Write(folder / kInstallationFile, installation.ToJson());
    if (!isInstallationStored) throw std::runtime_error("installation.json cannot be written");
    if (!changes.empty()) {
        WritePreferenceFile(folder / kPreferenceFile, installation.Fingerprint(), changes);
    }
}

void SaveFolder::SetUnusableFilesAside() {
    for (; !unusableFiles.empty(); unusableFiles.pop_back()) {
        const std::string& name = unusableFiles.back();
        fs::create_directory(asideFolder);
        if (IsThere(folder / name)) fs::rename(folder / name, asideFolder / name);
    }
}

}  // namespace quib
