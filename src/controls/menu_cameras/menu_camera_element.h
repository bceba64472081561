/// On a button of the menu that turns the garage's camera to a view.
#pragma once

#include <string>

#include "platform/ui/pointer.h"

namespace quib {

class MenuCameraElement final : public Component, public PressListener {
public:
    std::string cameraName;

    void ChangeCamera();

    void OnPress(bool isDown) override;

private:
    bool IsBlockedByCart() const;
    void DismissHint();
};

}  // namespace quib
