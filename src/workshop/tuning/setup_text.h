/// The text of a setup file, which is edited in place so that its comments and foreign lines stay:
///
///     [body]
///     weight=1200  # kg
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quib {

struct SetupText {
    std::string setupFileText;

    bool HasSection(std::string_view section) const;
    /// What stands between the "=" and the line's end or comment; empty when there is no entry.
    /// A section that neither has the entry nor comments it out takes that of a later section.
    std::string LoadValue(std::string_view parameter, std::string_view section) const;
    /// Of an entry that may be repeated, from all sections.
    std::vector<std::string> LoadValues(std::string_view parameter) const;
    /// Adds the section and the entry where they are missing.
    void SaveValue(std::string_view parameter, std::string_view value, std::string_view section);
};

}  // namespace quib
