/// The quit button and its dialog. Only Android has them; elsewhere the system closes the game.
#pragma once

#include "platform/scene/component.h"

namespace quib {

class UIButton;

class ExitApplication : public Component {
public:
    Handle<UIButton> yes;
    Handle<UIButton> no;
    Handle<Node> dialog;

    void Open();
    void Close();
    void QuitGame();

    void Start() override;
};

}  // namespace quib
