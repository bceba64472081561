/// Lists the part categories of the selected truck from a set-up file in the data folder. The file
/// holds the truck's parts catalogue behind its length in bytes, which is written seven bits at a
/// time, the lowest first.
#pragma once

#include <filesystem>

#include "platform/scene/singleton.h"
#include "truck/parts/parts_catalogue.h"

namespace quib {

class UILabel;

class FillPartsScrollView final : public Singleton<FillPartsScrollView> {
public:
    Prefab ListItem;  ///< Holds a button and a label; the copies go under the child "UIGrid".
    Handle<UILabel> summary;  ///< When set, says what the chosen category holds.

    std::vector<Category> categories;  ///< In the order of the file.

    static std::filesystem::path SetupFile(const std::string& truckName);
    /// Throws when the file cannot be written.
    static void WriteSetupFile(const std::string& truckName, const std::string& catalogue);

    void OnEnable() override;

private:
    void SelectCategory(const std::string& name) const;
};

}  // namespace quib
