#include "platform/storage/save_folder.h"

#include <cstring>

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
/// SQLite's files for a write-ahead log, which this program does not use.
constexpr const char* kForeignSidecars[] = {"preferences.db-wal", "preferences.db-shm"};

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
/// lets go of it however the process ends. Without the lock two copies would each save their own
/// game over the other's, so there is no playing without it.
int Lock(const fs::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened >= 0 && flock(opened, LOCK_EX | LOCK_NB) == 0) return opened;
    const int error = errno;
    if (opened >= 0) close(opened);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "the game is already running with the saved game in {}; close that copy first",
            folder.string()));
    }
    throw std::runtime_error(fmt::format(
        "the saved game in {} cannot be locked against a second copy of the game ({}); make sure "
        "that the folder exists and is yours",
        folder.string(), std::strerror(error)));
}

bool IsEmpty(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) == 0 && !error;
}

/// Nothing when the file is not there; what is wrong when it is there but cannot be read.
std::optional<std::string> ProblemReading(const fs::path& file, std::optional<std::string>& text) {
    text = Files::Read(file);
    if (text || !IsThere(file)) return std::nullopt;
    const int opened = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int error = opened < 0 ? errno : EISDIR;
    if (opened >= 0) close(opened);
    return fmt::format("{} cannot be read: {}", file.filename().string(), std::strerror(error));
}

}  // namespace

SaveFolder::SaveFolder(fs::path path)
    : folder(std::move(path)), asideFolder(UnusedAsideFolder(folder)), lock(Lock(folder)) {}

SaveFolder::~SaveFolder() {
    close(lock);
}

SaveFolder::Contents SaveFolder::Read() {
    const auto cannotRead = [this](std::string why) {
        // Secrets of its own for this run, which are never stored, so that nothing is shared.
        if (!isInstallationStored) installation = Installation::Generate();
        isUnreadable = true;
        return Contents{.unreadable = std::move(why)};
    };
    std::optional<std::string> secrets;
    if (auto problem = ProblemReading(folder / kInstallationFile, secrets)) {
        return cannotRead(std::move(*problem));
    }
    const std::optional<Installation> stored = Installation::FromJson(secrets.value_or(""));
    isInstallationStored = stored.has_value();
    installation = stored ? *stored : Installation::Generate();
    if (!stored && secrets) unusableFiles.push_back(kInstallationFile);

    if (!IsThere(folder / kPreferenceFile)) return {};
    if (auto problem = SetForeignSidecarsAside()) return cannotRead(std::move(*problem));
    // Only the first write of a first run leaves the file empty, and then a journal beside it.
    if (isInstallationStored && IsEmpty(folder / kPreferenceFile) &&
        !IsThere(folder / kJournalFile)) {
        unusableFiles.push_back(kPreferenceFile);
        return {.loss = "the file is empty"};
    }
    try {
        return {ReadPreferenceFile(folder / kPreferenceFile, installation.Fingerprint(),
                                   &installation.cipher)};
    } catch (DamagedPreferenceHeader& damaged) {
        isHeaderDamaged = true;
        return {.values = std::move(damaged.values), .repaired = damaged.what()};
    } catch (NewerPreferenceFile& newer) {
        isUnreadable = true;
        return {.values = std::move(newer.values), .newer = newer.what()};
    } catch (ForeignPreferenceFile& foreign) {
        // A copy of the whole file is kept, in case the lost installation.json turns up.
        unusableFiles.insert(unusableFiles.end(), {kPreferenceFile, kJournalFile});
        return {std::move(foreign.values), foreign.what(), true};
    } catch (const DamagedPreferenceFile& error) {
        unusableFiles.insert(unusableFiles.end(), {kPreferenceFile, kJournalFile});
        return {.loss = error.what()};
    } catch (const std::runtime_error& error) {
        return cannotRead(fmt::format("{} cannot be read: {}", kPreferenceFile, error.what()));
    }
}

std::optional<std::string> SaveFolder::SetForeignSidecarsAside() {
    for (const char* name : kForeignSidecars) {
        if (!IsThere(folder / name)) continue;
        std::error_code error;
        fs::create_directory(asideFolder, error);
        if (!error) fs::rename(folder / name, asideFolder / name, error);
        if (error) return fmt::format("{} cannot be set aside: {}", name, error.message());
    }
    return std::nullopt;
}

void SaveFolder::Write(const PreferenceChanges& changes) {
    if (isUnreadable) return;
    SetUnusableFilesAside();
    isInstallationStored =
        isInstallationStored || Files::Write(folder / kInstallationFile, installation.ToJson());
    if (!isInstallationStored) throw std::runtime_error("installation.json cannot be written");
    if (!changes.empty() || isHeaderDamaged) {
        WritePreferenceFile(folder / kPreferenceFile, installation.Fingerprint(), changes);
    }
    isHeaderDamaged = false;
}

void SaveFolder::SetUnusableFilesAside() {
    for (; !unusableFiles.empty(); unusableFiles.pop_back()) {
        const std::string& name = unusableFiles.back();
        fs::create_directory(asideFolder);
        if (IsThere(folder / name)) fs::rename(folder / name, asideFolder / name);
    }
}

}  // namespace quib
