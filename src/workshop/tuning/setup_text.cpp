/*
 * Finds and edits entries in the text of a whole file. Each method splits setupFileText into lines
 * anew, so no second copy has to be kept in step with it. Loading may run on past a section's end,
 * while saving stops at the next header, so a value borrowed from a later section is saved into
 * the section that asked for it.
 */
#include "workshop/tuning/setup_text.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "platform/text.h"

namespace quib {
namespace {

using Lines = std::vector<std::string>;

std::string_view WithoutComment(std::string_view line) {
    return line.substr(0, line.find('#'));
}

bool IsHeader(std::string_view line) {
    return Trim(line).starts_with('[');
}

/// The line after the section's header, if it has one.
std::optional<size_t> FindSection(const Lines& lines, std::string_view section) {
    const std::string header = fmt::format("[{}]", section);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The brackets are part of the search, so [body] isn't found in [body2]. The first match
        // counts.
        if (Contains(WithoutComment(lines[i]), header)) return i + 1;
    }
    return {};
}

/// A view into the line, if that is an entry of this name.
std::optional<std::string_view> ValueIn(std::string_view line, std::string_view parameter) {
    line = WithoutComment(line);
    const size_t sign = line.find('=');
    if (sign == line.npos || Trim(line.substr(0, sign)) != parameter) return {};
    return line.substr(sign + 1);
}

bool CommentsOut(std::string_view line, std::string_view parameter) {
    line = Trim(line);
    return line.starts_with('#') && ValueIn(line.substr(1), parameter);
}

}  // namespace

bool SetupText::HasSection(std::string_view section) const {
    return FindSection(Split(setupFileText, '\n'), section).has_value();
}

std::string SetupText::LoadValue(std::string_view parameter, std::string_view section) const {
    const Lines lines = Split(setupFileText, '\n');
    bool isCommentedOut = false;
    // Without the section the loop doesn't start.
    for (size_t i = FindSection(lines, section).value_or(lines.size()); i < lines.size(); ++i) {
        if (const auto value = ValueIn(lines[i], parameter)) return std::string(*value);
        // With "#grip=1" in the section, the search ends at the next header and gives an empty
        // text.
        if (isCommentedOut && IsHeader(lines[i])) break;
        isCommentedOut |= CommentsOut(lines[i], parameter);
    }
    return "";
}

std::vector<std::string> SetupText::LoadValues(std::string_view parameter) const {
    std::vector<std::string> values;
    for (const std::string& line : Split(setupFileText, '\n')) {
        if (const auto value = ValueIn(line, parameter)) values.emplace_back(*value);
    }
    return values;
}

void SetupText::SaveValue(std::string_view parameter, std::string_view value,
                          std::string_view section) {
    const std::string entry = fmt::format("{}={}", parameter, value);
    Lines lines = Split(setupFileText, '\n');
    const std::optional<size_t> first = FindSection(lines, section);
    if (!first) {
        setupFileText +=
            fmt::format("{}[{}]\n{}", setupFileText.empty() ? "" : "\n\n", section, entry);
        return;
    }

    size_t afterLastEntry = *first;
    for (size_t i = *first; i < lines.size() && !IsHeader(lines[i]); ++i) {
        if (const auto old = ValueIn(lines[i], parameter)) {
            // The blanks before a comment stay, and so does a carriage return.
            const size_t length = old->find_last_not_of(" \t\r") + 1;
            // For "weight=1200  # kg" the offset is 7 and the length 4, so 1350 gives "weight=1350
            // # kg". A blank value has length 0, as npos + 1 wraps around, and the new one is
            // inserted.
            lines[i].replace(old->data() - lines[i].data(), length, value);
            setupFileText = Join(lines, "\n");
            return;
        }
        // Blank and comment lines ahead of the next header stay below a new entry.
        if (!Trim(WithoutComment(lines[i])).empty()) afterLastEntry = i + 1;
    }
    lines.insert(lines.begin() + afterLastEntry, entry);
    setupFileText = Join(lines, "\n");
}

}  // namespace quib
