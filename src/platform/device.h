/// What the game asks of the system that it runs on, besides a window, sound and input.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quib {

/// Fetches the game's data where a store delivers that apart from the program.
class ExpansionDownloader {
public:
    virtual ~ExpansionDownloader() = default;

    virtual std::optional<std::filesystem::path> Folder() const = 0;
    virtual bool HasMainFile() const = 0;
    virtual void Fetch() = 0;
};

class Device {
public:
    enum class System { Desktop, Android, IPhone };

    /// None on a desktop, where the data is installed with the program.
    static inline std::unique_ptr<ExpansionDownloader> expansionDownloader;
    /// Takes the place of the system's browser while it is set.
    static inline std::function<void(const std::string& url)> browser;

    static System GetSystem();
    /// Shows a web page. Links also come from the server, so anything but http and https, which
    /// could open a file or start a program, is refused.
    static void OpenLink(const std::string& url);
};

}  // namespace quib
