/// Reading the texts that the saved game holds. Any of them may be damaged, and then the reader
/// gets its default and the log one warning:
///
///     const Size size = ParseSaved("Size", text, ',', Size(), [](const SavedFields& fields) {
///         return Size{fields.Index(0, widthCount), fields.Float(1, 0, 1)};
///     });
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

/// Thrown by a reader that finds a saved text unusable.
struct DamagedSave : std::runtime_error {
    DamagedSave() : std::runtime_error("a saved value is damaged") {}
};

/// A text split into fields. Asking for a field that is missing, is not of the kind asked for or
/// lies outside its range throws DamagedSave. Ranges include both ends.
class SavedFields {
public:
    SavedFields(std::string_view text, char separator);

    int Count() const { return static_cast<int>(fields.size()); }
    const std::string& Text(int index) const;
    bool Bool(int index) const;
    int Int(int index, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    float Float(int index, float min = std::numeric_limits<float>::lowest(),
                float max = std::numeric_limits<float>::max()) const;
    /// A position in a list of `count` entries.
    int Index(int index, size_t count) const { return Int(index, 0, static_cast<int>(count) - 1); }
    /// A field that is a list itself.
    SavedFields Group(int index, char separator) const { return {Text(index), separator}; }

private:
    std::vector<std::string> fields;
};

/// Warns once for each damaged value, however often it is read. The text is never logged. The key
/// counts as damaged until a value is stored under it again.
void ReportDamagedSave(std::string_view key, std::string_view text);
bool IsDamagedSave(std::string_view key);
/// The keys of the values found damaged since the game started, which a copy kept elsewhere
/// may restore.
std::vector<std::string> DamagedSaves();
void ForgetDamagedSave(std::string_view key);
/// Tells the player what a damaged value has cost him for now, or what came back: each notice once
/// for each key.
void TellOfDamagedSave(std::string_view key, std::string notice);
/// The same for a value that has come back, which takes back what the player has not yet been
/// told of its damage.
void TellOfRestoredSave(std::string_view key, std::string notice);

/// What `read` makes of the text's fields, or `fallback` when nothing was saved or it is damaged.
template <class T, class Read>
T ParseSaved(std::string_view key, std::string_view text, char separator, T fallback, Read read) {
    if (text.empty()) return fallback;
    try {
        return read(SavedFields(text, separator));
    } catch (const DamagedSave&) {
        ReportDamagedSave(key, text);
        return fallback;
    }
}

}  // namespace quib
