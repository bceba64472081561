/*
 * Locates the player's and the program's folders and reads and writes whole files. The player's
 * folders are looked up in the environment at each call, so UsePlayerHome redirects them just by
 * setting variables, and it must run before anything keeps one of these paths.
 */
#include "platform/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace quib {
namespace {

namespace fs = std::filesystem;

fs::path PlayerFolder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. Without XDG_CONFIG_HOME and with HOME=/home/player, the
    // parent is /home/player/.config.
    const fs::path parent =
        base && *base ? fs::path(base) : fs::path(home ? home : ".") / underHome;
    const fs::path folder = parent / Files::productName;
    std::error_code ignored;  // Whoever writes there reports it.
    fs::create_directories(folder, ignored);
    return folder;
}

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // A write may take only part of the content, and one interrupted by a signal is tried
        // again.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

fs::path Files::DataFolder() {
    return PlayerFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Files::ConfigFolder() {
    return PlayerFolder("XDG_CONFIG_HOME", ".config");
}

fs::path Files::CacheFolder() {
    return PlayerFolder("XDG_CACHE_HOME", ".cache");
}

fs::path Files::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path Files::Resource(const fs::path& relative) {
    static const fs::path folder = [] {
        // A program at /opt/quib/bin/quib has the prefix /opt/quib. The choice is made once and
        // kept for the whole run.
        const fs::path prefix = ProgramFolder().parent_path();
        const fs::path installed = prefix / "share/quib/resources";
        return fs::exists(installed) ? installed : prefix / "resources";
    }();
    return folder / relative;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Files::Write(const fs::path& path, std::string_view content) {
    // The draft lies beside the target, since a rename replaces a file in one move only within a
    // file system.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return false;
    // The content must be on disk before the rename, or a power cut could leave the new name with
    // incomplete content.
    const bool isWritten = WriteAll(file, content) && fsync(file) == 0;
    // Closing comes first in the condition, so the descriptor is released even after a failed
    // write. On any failure the old file stays and the draft is deleted.
    if (close(file) == 0 && isWritten && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quib-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void UsePlayerHome(const fs::path& home) {
    // Made absolute so that a later change of the working directory does not move the folders.
    const fs::path base = fs::absolute(home);
    setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (base / "cache").c_str(), 1);
}

}  // namespace quib
