/// The mode of the settings in which the player drags the driving screen's controls and gauges to
/// where he likes them. They stay there as long as the scene does.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace quib {

class UIDragObject;

class ControlsHudGUI final : public Component {
public:
    std::vector<Handle<Node>> menus;  ///< Hidden while editing, with the button that starts it.
    Handle<Node> editor;              ///< Shown while editing, with the button that ends it.
    Handle<Node> gameplayUI;

    void StartEditing() { SetEditing(true); }
    void EndEditing() { SetEditing(false); }

    void Awake() override;

private:
    void SetEditing(bool isEditing);
    void SetDraggable(bool isDraggable);

    /// Each lies on a grip of its own over what it moves, so that no control reacts to the finger.
    std::vector<Handle<UIDragObject>> dragObjects;
};

}  // namespace quib
