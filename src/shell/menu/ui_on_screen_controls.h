/// Pairs tabs and buttons with the sliding panels that they show.
#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace quib {

class UIOnScreenControlTransitions;

/// One panel.
class UIOnScreenControls : public Component {
public:
    Handle<UIOnScreenControlTransitions> onScreenControls;

    void Show();
    void HideAll();
    /// Hides the panel at once, unless it has the name of the default tab.
    void StartHideAll();
};

/// Several panels, of which one shows at a time.
class UIGroupOnScreenControls : public Singleton<UIGroupOnScreenControls> {
public:
    std::vector<Handle<Node>> menuItems;                                 ///< The buttons.
    std::vector<Handle<UIOnScreenControlTransitions>> onScreenControls;  ///< In their order.

    /// The panel of the button being pressed.
    void Show();
    void Show(int index);
    void HideAll() { Show(kNone); }

private:
    static constexpr int kNone = -1;
};

}  // namespace quib
