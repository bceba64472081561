#include "online/update_manager.h"

#include "objectives/money_manager.h"
#include "persistence/simpler_aes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace quib {

void UpdateManager::Awake() {
    Scenes::KeepAcrossLoads(GetNode());
    rlPatch = DefaultDocument();
    MoneyManager::CalculatePowertrainUpgradeCosts();
    if (mainUpdateURL.empty()) return;
    http.Send({mainUpdateURL, serverPin},
              [this](const HttpResponse& response) { Receive(response); });
}

RealtimePatch UpdateManager::DefaultDocument() const {
    return {levelValue, levelCost, newsString, newsUrl, adMoney, isStoreLiveValue};
}

std::filesystem::path UpdateManager::CacheFile() {
    return Files::DataFolder() / "NlJ3msI5BrgbpB1Z.vny";
}

void UpdateManager::Receive(const HttpResponse& response) {
    if (!response.error.empty()) {
        Log::Error("{}", response.error);
        LoadCache();
        return;
    }
    const size_t opening = response.body.find('{');
    if (opening == std::string::npos) return;
    const std::string text(Trim(std::string_view(response.body).substr(opening)));
    if (ParseJson(text) && !Files::Write(CacheFile(), SimplerAES::Encrypt(text))) {
        Log::Error("Couldn't write {}", CacheFile().string());
    }
}

void UpdateManager::LoadCache() {
    const std::string text =
        SimplerAES::Decrypt(Files::Read(CacheFile()).value_or("")).value_or("");
    if (text.empty()) return;
    Log::Error("Loaded local txt file {}", text);
    ParseJson(text);
}

bool UpdateManager::ParseJson(const std::string& text) {
    Log::Info("{}", text);
    const std::optional<RealtimePatch> document = DefaultDocument().Patched(text);
    if (document) {
        rlPatch = *document;
    } else {
        Log::Error("Could't deserialize update JSON");
    }
    return document.has_value();
}

}  // namespace quib
