// The file. What is in it is in setup_entries.cpp.
#include "workshop/tuning/setup.h"

#include "platform/files.h"
#include "platform/log.h"

namespace quib {

void Setup::Awake() {
    if (filePath.empty()) return;
    // With `true` a missing file is an error, as a path was given. When the load fails no section
    // is transferred, so the vehicle keeps the values it already has.
    if (LoadFromFile(Path(), true)) TransferSections(/*isSaving=*/false);
    if (!message.empty()) Log::Error("Veltrac: error during setup loading {}", message);
}

// Reads the file afresh, writes the entries over that text and stores the whole, so that edits
// made to the file since the last load survive.
bool Setup::SaveSetup() {
    message.clear();
    if (filePath.empty()) {
        message = "(file path empty)";
    } else if (LoadFromFile(Path(), false)) {
        TransferSections(/*isSaving=*/true);
        if (SaveToFile(Path())) {
            Log::Info("Veltrac: setup saved succesfully in the file '{}'", Path().string());
            return true;
        }
    }
    Log::Error("Veltrac: error during setup saving {}", message);
    return false;
}

bool Setup::LoadFromFile(const std::filesystem::path& path, bool checkIfNotExist) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // setupFileText stays as it was, so saving to a new file starts from the text held so far,
        // if there is any.
        if (!checkIfNotExist && !path.empty()) return true;
        message = fmt::format("(file '{}' couldn't be found)", path.string());
        return false;
    }
    const std::optional<std::string> text = Files::Read(path);
    if (text) {
        setupFileText = *text;
    } else {
        message = fmt::format("(file '{}' couldn't be read)", path.string());
    }
    return text.has_value();
}

bool Setup::SaveToFile(const std::filesystem::path& path) {
    if (std::error_code error; !std::filesystem::exists(path, error)) {
        Log::Info("Veltrac: file '{}' not found, creating it", path.string());
    }
    if (Files::Write(path, setupFileText)) return true;
    message = fmt::format("(file '{}' couldn't be written)", path.string());
    return false;
}

std::filesystem::path Setup::Path() const {
    const std::filesystem::path path = filePath;
    // An absolute right side of `/` would replace the data folder, so the root is dropped:
    // "/setups/a.txt" becomes "setups/a.txt" within it.
    return usePersistentDataPath ? Files::DataFolder() / path.relative_path() : path;
}

}  // namespace quib
