#include "persistence/saved_fields.h"

#include <set>

#include "platform/log.h"
#include "platform/text.h"

namespace quib {
namespace {

template <class T>
T Within(std::optional<T> value, T min, T max) {
    if (!value || *value < min || *value > max) throw DamagedSave();
    return *value;
}

}  // namespace

SavedFields::SavedFields(std::string_view text, char separator) : fields(Split(text, separator)) {}

const std::string& SavedFields::Text(int index) const {
    if (index >= Count()) throw DamagedSave();
    return fields[index];
}

bool SavedFields::Bool(int index) const {
    return Within(ParseBool(Text(index)), false, true);
}

int SavedFields::Int(int index, int min, int max) const {
    return Within(ParseInt(Text(index)), min, max);
}

float SavedFields::Float(int index, float min, float max) const {
    return Within(ParseFloat(Text(index)), min, max);
}

void ReportDamagedSave(std::string_view key, std::string_view text) {
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(key, text).second) {
        Log::Warning("The saved value \"{}\" is damaged; its default is used", key);
    }
}

}  // namespace quib
