/// The settings document that a server's operator can change without a new release. The fields have
/// the names of the JSON members. Worlds go by their place in the catalogue, and race or challenge
/// number n is at index n - 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib {

struct LevelObjectiveValues {
    std::string name;             ///< Only for the operator's reading.
    std::vector<float> parTimes;  ///< s.
    std::vector<int> timedMoneyValues;
    std::vector<int> challengeMoneyValues;
    int secretMoneyValue = 0;
    int collectableMoneyValue = 0;
};

/// A powertrain level costs startingMoney × curve × multiplier + addition.
struct PowertrainUpgradePricing {
    int steps = 0;  ///< The levels that get a price.
    float startingMoney = 0;
    float multiplier = 0;
    float addition = 0;
};

struct RealtimePatch {
    std::vector<LevelObjectiveValues> levelValues;
    std::vector<int> levelCosts;
    std::vector<std::string> newsContent;  ///< An empty text hides its button.
    std::vector<std::string> newsUrls;
    int adValues = 0;  ///< The reward of a watched video.
    bool isStoreLive = false;

    /// This document with what a JSON text changes. What the text lacks stays as it is, down to the
    /// single reward. Nothing when the text is not a document.
    std::optional<RealtimePatch> Patched(std::string_view text) const;
};

}  // namespace quib
