/// Which build of the game this is, and the labels that say so.
#pragma once

#include <string>

#include "platform/ui/widgets/label.h"

namespace quib {

struct CurrentBundleVersion {
    static constexpr const char* version = "1.50";
    static constexpr int bundleCode = 50;
};

struct BuildNumberAsset {
    std::string buildNumber;
    int buildIncrementIos = 100;
    int buildIncrementAndroid = 100;
};

class BuildNumberUI : public Component {
public:
    Handle<UILabel> buildNumber;     ///< Optional.
    Handle<UILabel> buildIncrement;  ///< Optional.
    BuildNumberAsset buildNumberAsset;

    void Start() override {
        if (buildNumber) buildNumber->text = buildNumberAsset.buildNumber;
        if (buildIncrement)
            buildIncrement->text = std::to_string(buildNumberAsset.buildIncrementAndroid);
    }
};

}  // namespace quib
