/// Steps the label on its node through a list of texts.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace quib {

class UIChangeLabelText : public Component {
public:
    std::vector<std::string> strings;  ///< The label's own text joins them as the last.
    bool shouldCycle = false;

    /// Shows the next text, or without `shouldCycle` the first.
    void ChangeText();
    void ChangeText(int i);

    void Awake() override;

private:
    int index = 0;
};

}  // namespace quib
