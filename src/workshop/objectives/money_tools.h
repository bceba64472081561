/// Small tools around money: a calculator for powertrain prices, a viewer of the balances that
/// older versions stored, and the reward for a video, for which no service is attached.
#pragma once

#include <vector>

#include "platform/curve.h"
#include "platform/scene/singleton.h"

namespace quib {

class UILabel;

/// Prices the levels as MoneyManager does, but from a trial curve, unrounded, and storing nothing.
class UpgradeMoneyTest final : public Component {
public:
    bool calc = false;  ///< Asks for a calculation in the next frame.
    int steps = 0;
    float startingMoney = 0;
    float multiplier = 0;
    float addition = 0;
    Curve curve;  ///< From the share of the levels, 0..1, to a factor.

    std::vector<float> prices;  ///< Of each level.
    float total = 0;

    void Start() override;
    void Update() override;
};

/// Changes nothing, and leaves the labels of an absent balance as they are.
class TestingCurrencySavesForIos final : public Component {
public:
    Handle<UILabel> regularString;  ///< The old balance as it is stored.
    Handle<UILabel> regularAmount;  ///< Deciphered.
    Handle<UILabel> storeString;    ///< The earlier store's balance, read as enciphered text.
    Handle<UILabel> storeAmount;    ///< Read as a number.

    void Start() override;
};

class VideoAdImplementation final : public Singleton<VideoAdImplementation> {
public:
    enum class AdPlatform { None, FirstNetwork, SecondNetwork };

    /// The network that has a video to show.
    static AdPlatform IsAdReady() { return AdPlatform::None; }
    /// Without a service there is nothing to play.
    static void PlayAd() {}
    /// For the service to call when the player has watched to the end.
    static void AdEnded();
};

}  // namespace quib
