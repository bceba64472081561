/// A vehicle's settings in a plain-text file, which is also the only source of an engine's torque
/// table. It sits on the vehicle's root, after the chassis. The whole file is read as it wakes, so
/// the other parts find their values in place when they start.
#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/component.h"
#include "workshop/tuning/setup_text.h"

namespace quib {

class Setup : public Component, public SetupText {
public:
    std::string filePath;                ///< Empty for no file.
    bool usePersistentDataPath = false;  ///< The path starts in the player's data folder.

    std::string message;  ///< What went wrong in the last load or save.

    /// Writes the vehicle's present values into the file, and keeps all else that it holds.
    bool SaveSetup();

    /// Without `checkIfNotExist`, a file that is yet to be made is no error.
    bool LoadFromFile(const std::filesystem::path& path, bool checkIfNotExist);
    bool SaveToFile(const std::filesystem::path& path);

    void Awake() override;

private:
    std::filesystem::path Path() const;
    void TransferSections(bool isSaving);
};

}  // namespace quib
