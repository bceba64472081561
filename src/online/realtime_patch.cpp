/*
 * Lays a JSON text over a copy of the settings and returns the result. PatchMember hands a member
 * that is present to the Patch overload for its type, which works down through lists and worlds to
 * the single values.
 */
#include "online/realtime_patch.h"

#include "platform/json.h"

namespace quib {
namespace {

template <class T>
void Patch(const Json& value, T& field) {
    value.get_to(field);
}
// Declared before the list template so that the call in there finds this overload; otherwise
// worlds would fall to the generic one above.
void Patch(const Json& world, LevelObjectiveValues& values);

template <class T>
void Patch(const Json& value, std::vector<T>& list) {
    const auto& items = value.get_ref<const Json::array_t&>();
    // Never shrinks: three costs over a list of five change the first three and keep the other
    // two.
    list.resize(std::max(list.size(), items.size()));
    for (size_t i = 0; i < items.size(); ++i) Patch(items[i], list[i]);
}

// News replace the configured ones, and are not mixed with them.
void Patch(const Json& value, std::vector<std::string>& texts) {
    value.get_to(texts);
}

template <class T>
void PatchMember(const Json& object, const char* name, T& field) {
    // A null counts as absent, so it can't clear a field.
    if (object.contains(name) && !object[name].is_null()) Patch(object[name], field);
}

void Patch(const Json& world, LevelObjectiveValues& values) {
    PatchMember(world, "name", values.name);
    PatchMember(world, "parTimes", values.parTimes);
    PatchMember(world, "timedMoneyValues", values.timedMoneyValues);
    PatchMember(world, "challengeMoneyValues", values.challengeMoneyValues);
    PatchMember(world, "secretMoneyValue", values.secretMoneyValue);
    PatchMember(world, "collectableMoneyValue", values.collectableMoneyValue);
}

}  // namespace

std::optional<RealtimePatch> RealtimePatch::Patched(std::string_view text) const {
    return ReadJsonRecord(text, [this](const Json& document) {
        RealtimePatch patched = *this;
        PatchMember(document, "levelValues", patched.levelValues);
        PatchMember(document, "levelCosts", patched.levelCosts);
        PatchMember(document, "newsContent", patched.newsContent);
        PatchMember(document, "newsUrls", patched.newsUrls);
        PatchMember(document, "adValues", patched.adValues);
        PatchMember(document, "isStoreLive", patched.isStoreLive);
        // Keeps one link for each text: three texts with one link get two empty ones, and surplus
        // links are dropped.
        patched.newsUrls.resize(patched.newsContent.size());
        return patched;
    });
}

}  // namespace quib
