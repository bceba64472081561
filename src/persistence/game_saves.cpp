/*
 * Moves plain text into and out of the preference store, and notices when a stored value is lost
 * or altered. Saving and loading both pass through the save type, which picks the stored form. An
 * enciphered value has a check under a second key, which loading compares before it deciphers. A
 * load that fails on a key known to have held something marks that key as damaged, and the next
 * successful save of the key clears the mark. The kept copies use the same path, so they are
 * enciphered and checked too.
 */
#include "persistence/game_saves.h"

#include "persistence/saved_fields.h"
#include "persistence/simpler_aes.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quib {
namespace {

using enum GameSaves::SaveType;

// These are added to the full key, so each companion is a preference of its own. A kept copy has a
// check as well: "LevelUnlocks" would give "LevelUnlocksKept" and "LevelUnlocksKeptCheck".
constexpr const char* kKeptSuffix = "Kept";
constexpr const char* kAsideSuffix = "Damaged";
constexpr const char* kCheckSuffix = "Check";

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
    if (type != Enciphered) {
        Preferences::SetString(key, text);
        return true;
    }
    std::string encrypted = SimplerAES::Encrypt(text);
    // The check covers the enciphered text together with its key, and must be made before the text
    // is moved away below.
    Preferences::SetString(key + kCheckSuffix, SimplerAES::Check(key, encrypted));
    Preferences::SetString(key, std::move(encrypted));
    return true;
}

/// Nothing when the text or its check has been changed.
std::optional<std::string> FetchEnciphered(const std::string& key) {
    const std::optional<std::string> stored = Preferences::FindString(key);
    if (!stored) return std::nullopt;
    const std::string checkKey = key + kCheckSuffix;
    const std::optional<std::string> check = Preferences::FindString(checkKey);
    const std::string expected = SimplerAES::Check(key, *stored);
    if (check && check != expected) return std::nullopt;
    std::optional<std::string> text = SimplerAES::Decrypt(*stored);
    // A value saved before the checks were kept gets one once it has been read as sound.
    if (text && !check) Preferences::SetString(checkKey, expected);
    return text;
}

std::optional<std::string> Fetch(const std::string& key, GameSaves::SaveType type) {
    if (type == Int) {
        if (const auto number = Preferences::FindInt(key)) return std::to_string(*number);
    } else if (type == Float) {
        if (const auto number = Preferences::FindFloat(key)) return fmt::to_string(*number);
    } else if (type == Enciphered) {
        return FetchEnciphered(key);
    } else {
        return Preferences::FindString(key);
    }
    return std::nullopt;
}

/// Whether something says that the key held a value, though it may hold none now.
bool WasStored(const std::string& key) {
    const std::optional<std::string> check = Preferences::FindString(key + kCheckSuffix);
    return Preferences::HasKey(key) || Preferences::HasKey(key + kKeptSuffix) ||
           (check && SimplerAES::IsCheckFor(*check, key));
}

}  // namespace

void GameSaves::SaveText(const std::string& key, const std::string& text, SaveType type) {
    // The mark goes only once something was stored. For an Int, "12" is stored, "abc" is reported
    // as damaged, and an empty text does neither.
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
    if (!text && WasStored(key)) ReportDamagedSave(key, Preferences::GetString(key));
    return text;
}

void GameSaves::DeleteText(const std::string& key) {
    Preferences::DeleteKey(key);
    // A check left behind would make WasStored take the deleted key for a lost value.
    Preferences::DeleteKey(key + kCheckSuffix);
}

void GameSaves::KeepCopy(const std::string& key, const std::string& text) {
    // Unlocks are read at every refresh, and the disk need not hear of each.
    if (FindKeptCopy(key) != text) SaveText(key + kKeptSuffix, text, Enciphered);
}

std::optional<std::string> GameSaves::FindKeptCopy(const std::string& key) {
    return LoadText(key + kKeptSuffix, Enciphered);
}

bool GameSaves::HasKeptCopy(const std::string& key) {
    return Preferences::HasKey(key + kKeptSuffix);
}

void GameSaves::SetDamagedAside(const std::string& key) {
    const std::string aside = key + kAsideSuffix;
    // Text already set aside is not replaced, so the first loss is the one preserved. The key
    // written here is also the flag that LacksWhatWasLost reads.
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
