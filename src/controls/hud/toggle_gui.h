/// The photo mode: the driving screen becomes invisible, but still takes touches. The key X
/// switches it too.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class UIPanel;

class ToggleGUI final : public Component {
public:
    Handle<UIPanel> GamePlayGui;

    bool isGuiOn = true;

    void ToggleUI();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace quib
