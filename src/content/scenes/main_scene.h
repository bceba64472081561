/// "MainScene": the managers, the garage menu and the HUD. A world is loaded beside it.
#pragma once

#include "platform/scene/node.h"

namespace quib {

class MainMenuButtons;
class TutorialGUI;

/// The places where the parts of the main scene go while it is being built. Nothing is awake yet.
struct MainScene {
    Node& scene;     ///< For what stands in the world.
    Node& managers;  ///< Always active.
    // Three layers of one screen, from the back to the front.
    Node& hud;      ///< Active in the first frame, and then while the player drives.
    Node& menu;     ///< Active in the garage.
    Node& overlay;  ///< Always active; for dialogs and messages.
    MainMenuButtons& modes;
    TutorialGUI& hints;

    /// A manager on a node of its own.
    template <class T>
    T& AddManager(std::string name) const {
        return managers.AddChild(std::move(name)).template AddComponent<T>();
    }
};

void BuildMainScene(Node& scene);

}  // namespace quib
