#include "persistence/saved_fields.h"

#include <map>
#include <set>

#include "platform/log.h"
#include "platform/preferences.h"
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

namespace {

std::set<std::string, std::less<>>& Damaged() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

/// What each key has told the player since it was last found damaged.
std::map<std::string, std::set<std::string>, std::less<>>& Told() {
    static std::map<std::string, std::set<std::string>, std::less<>> notices;
    return notices;
}

}  // namespace

void ReportDamagedSave(std::string_view key, std::string_view text) {
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(key, text).second) {
        Log::Warning("The saved value \"{}\" is damaged; its default is used", key);
    }
    // Damage found again after the value was sound is news again.
    if (Damaged().emplace(key).second) Told().erase(std::string(key));
}

bool IsDamagedSave(std::string_view key) {
    return Damaged().contains(key);
}

std::vector<std::string> DamagedSaves() {
    return {Damaged().begin(), Damaged().end()};
}

void TellOfDamagedSave(std::string_view key, std::string notice) {
    // A notice of its own for each thing that happens to the value.
    if (Told()[std::string(key)].insert(notice).second) Preferences::Tell(std::move(notice));
}

void TellOfRestoredSave(std::string_view key, std::string notice) {
    // What the damage was to cost does not hold any more.
    for (const std::string& earlier : Told()[std::string(key)]) Preferences::Withdraw(earlier);
    TellOfDamagedSave(key, std::move(notice));
}

void ForgetDamagedSave(std::string_view key) {
    if (const auto found = Damaged().find(key); found != Damaged().end()) Damaged().erase(found);
}

}  // namespace quib
