#include "persistence/game_saves.h"

#include "persistence/saved_fields.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

using enum GameSaves::SaveType;

constexpr const char* kKeptSuffix = "Kept";
constexpr const char* kAsideSuffix = "Damaged";

/// False when the text is not the number that the type calls for.
bool Store(const std::string& key, const std::string& text, GameSaves::SaveType type) {
    if (type == Int) {
        const std::optional<int> number = ParseInt(text);
        if (number) Preferences::SetInt(key, *number);
        return number.has_value();
    }
    if (type == Float) {
        const std::optional<float> number = ParseFloat(text);
        if (number) Preferences::SetFloat(key, *number);
        return number.has_value();
    }
    Preferences::SetString(key, type == Enciphered ? SimplerAES::Encrypt(text) : text);
    return true;
}

std::optional<std::string> Fetch(const std::string& key, GameSaves::SaveType type) {
    if (type == Int) {
        if (const auto number = Preferences::FindInt(key)) return std::to_string(*number);
    } else if (type == Float) {
        if (const auto number = Preferences::FindFloat(key)) return fmt::to_string(*number);
    } else if (const auto text = Preferences::FindString(key)) {
        return type == Enciphered ? SimplerAES::Decrypt(*text) : text;
    }
    return std::nullopt;
}

}  // namespace

void GameSaves::SaveText(const std::string& key, const std::string& text, SaveType type) {
    if (Store(key, text, type)) {
        ForgetDamagedSave(key);
    } else if (!text.empty()) {
        ReportDamagedSave(key, text);
    }
}

void GameSaves::SaveValue(const GameSaveValue& entry, SaveType type) {
    if (entry.key) SaveText(*entry.key, entry.value.value_or(""), type);
}

void GameSaves::SaveDictionary(const Dictionary& entries, SaveType type) {
    for (const auto& [key, text] : entries) SaveText(key, text, type);
}

std::optional<std::string> GameSaves::LoadText(const std::string& key, SaveType type) {
    std::optional<std::string> text = Fetch(key, type);
    if (!text && Preferences::HasKey(key)) ReportDamagedSave(key, Preferences::GetString(key));
    return text;
}

void GameSaves::KeepCopy(const std::string& key, const std::string& text) {
    // Unlocks are read at every refresh, and the disk need not hear of each.
    if (FindKeptCopy(key) != text) SaveText(key + kKeptSuffix, text, Enciphered);
}

std::optional<std::string> GameSaves::FindKeptCopy(const std::string& key) {
    return LoadText(key + kKeptSuffix, Enciphered);
}

void GameSaves::SetDamagedAside(const std::string& key) {
    const std::string aside = key + kAsideSuffix;
    if (IsDamagedSave(key) && !Preferences::HasKey(aside)) {
        Preferences::SetString(aside, Preferences::GetString(key));
    }
}

bool GameSaves::LacksWhatWasLost(const std::string& key) {
    return Preferences::HasKey(key + kAsideSuffix);
}

void GameSaves::EndLackOfWhatWasLost(const std::string& key) {
    Preferences::DeleteKey(key + kAsideSuffix);
}

}  // namespace quib
