/// Keeps screens clear of notches and rounded corners.
#pragma once

#include "platform/scene/component.h"

namespace quib {

/// Fits the panel of its node to the safe area, and with it whatever is anchored to the panel.
class SafeAreaUI final : public Component {
public:
    void OnEnable() override;
    /// A window may change its size at any time.
    void Update() override { Fit(); }

private:
    void Fit();
};

/// Lays the grid of its node out again, once the safe area has moved its panel.
class SafeAreaGridUI final : public Component {
public:
    void Start() override;
};

}  // namespace quib
