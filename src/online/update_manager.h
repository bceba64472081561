/// The remote settings in force.
#pragma once

#include "platform/scene/singleton.h"
#include "platform/curve.h"

namespace quib {

struct RealtimePatch {
    bool isStoreLive = false;
};

struct PowertrainUpgradePricing {
    int steps = 0;
    float startingMoney = 0;
    float multiplier = 0;
    float addition = 0;
};

class UpdateManager : public Singleton<UpdateManager> {
public:
    RealtimePatch realtimePatch;
    PowertrainUpgradePricing powertrainPricing;
    Curve powertrainPricingCurve;

    static bool GetIsStoreLive() { return Instance() && Instance()->realtimePatch.isStoreLive; }
};

}  // namespace quib
