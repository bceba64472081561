/// The remote settings: rewards, par times, prices and news.
///
/// The configured values hold from the start. The document is fetched once per run and laid over
/// them, and the last good one is kept, enciphered, for runs in which the fetch fails. It survives
/// every scene load.
#pragma once

#include <filesystem>
#include <string>

#include "online/realtime_patch.h"
#include "platform/curve.h"
#include "platform/http.h"
#include "platform/scene/singleton.h"

namespace quib {

class UpdateManager final : public Singleton<UpdateManager> {
public:
    std::string mainUpdateURL;                     ///< Empty for a game without a server.
    std::string serverPin;                         ///< See HttpRequest.
    std::vector<LevelObjectiveValues> levelValue;  ///< In the catalogue's order.
    std::vector<int> levelCost;
    std::vector<std::string> newsString;
    std::vector<std::string> newsUrl;
    int adMoney = 0;
    bool isStoreLiveValue = false;
    PowertrainUpgradePricing powertrainPricing;
    Curve powertrainPricingCurve;  ///< From the share of the levels, 0..1, to a factor.

    RealtimePatch rlPatch;  ///< The document in force.

    /// Worlds count from 0, and races and challenges from 1.
    int GetLevelCost(int levelIndex) const { return rlPatch.levelCosts.at(levelIndex); }
    int GetSecretMoneyValue(int levelIndex) const { return ValuesOf(levelIndex).secretMoneyValue; }
    int GetCollectableMoneyValue(int levelIndex) const {
        return ValuesOf(levelIndex).collectableMoneyValue;
    }
    int GetChallengeMoneyValue(int levelIndex, int groupId) const {
        return ValuesOf(levelIndex).challengeMoneyValues.at(groupId - 1);
    }
    int GetTimedMoneyValue(int levelIndex, int groupId) const {
        return ValuesOf(levelIndex).timedMoneyValues.at(groupId - 1);
    }
    float GetTimedParTimes(int levelIndex, int groupId) const {
        return ValuesOf(levelIndex).parTimes.at(groupId - 1);
    }
    int GetAdValue() const { return rlPatch.adValues; }
    static bool GetIsStoreLive() { return Instance() && Instance()->rlPatch.isStoreLive; }

    /// Puts a document in force. False, with nothing changed, when the text is none.
    bool ParseJson(const std::string& text);
    bool IsFetching() const { return !http.IsIdle(); }

    void Awake() override;
    void Update() override { http.Deliver(); }

private:
    static std::filesystem::path CacheFile();

    const LevelObjectiveValues& ValuesOf(int levelIndex) const {
        return rlPatch.levelValues.at(levelIndex);
    }
    RealtimePatch DefaultDocument() const;
    void Receive(const HttpResponse& response);
    void LoadCache();

    HttpQueue http;
};

}  // namespace quib
