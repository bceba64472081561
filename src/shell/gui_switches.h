/// Small components that show and hide parts of the screen.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quib {

/// Brings the buttons of the mode switch back late, so that they cannot be hit during a switch.
class DriveAndMenuButton : public Component {
public:
    void DelayOn(Handle<Node> object, float seconds);
};

class TurnOffGameplayGUI : public Component {
public:
    Handle<Node> gui;

    /// Hides `gui` and the objectives.
    void TurnOFf();

    void Start() override;

private:
    Handle<Node> panel;
};

/// The Z key hides and shows every sprite and label on and under its node, for taking pictures.
class TurnOffMenuGUI : public Component {
public:
    void Update() override;

private:
    bool isGuiOn = true;
    std::vector<Handle<Component>> hidden;  ///< What was off already stays off afterwards.
};

}  // namespace quib
