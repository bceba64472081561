/// A test panel with a second pair of steering buttons, which drive nothing. It shows what the
/// buttons, the fingers and the truck's steering are doing.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class UIButton;
class UILabel;
class UIToggle;

class NewSteerButtons final : public Component {
public:
    Handle<UIButton> steerLeft;
    Handle<UIButton> steerRight;
    Handle<UIToggle> newSteerToggle;
    Handle<Node> oldSteer;
    Handle<Node> newSteer;
    Handle<UILabel> readout;

    float steerValue = 0;

    void ToggleNewSteer(bool isOn);

    void Start() override;
    void Update() override;
};

}  // namespace quib
