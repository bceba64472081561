/// The switch between the main scene's two modes: the garage and driving.
#pragma once

#include "platform/scene/singleton.h"

namespace quib {

class MainMenuButtons : public Singleton<MainMenuButtons> {
public:
    bool isInMainMenu = false;  ///< The garage mode is on.

    /// False also in a scene that has no garage.
    static bool IsGarageOpen() { return Instance() && Instance()->isInMainMenu; }
};

}  // namespace quib
