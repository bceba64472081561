/// Which gameplay cameras the camera button stops at. At least one is always on.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class UIWidget;

/// The toggle of one camera, on the node of a button.
class CameraSettingsElement final : public Component, public PressListener {
public:
    std::vector<Handle<UIWidget>> labels;  ///< Whatever is on the button.
    bool isCameraActive = true;

    void OnPress(bool isDown) override;
};

class CameraSettingsGUI final : public Singleton<CameraSettingsGUI> {
public:
    Color activeColorLabel;
    Color inactiveColorLabel;
    Color activeColorButton;
    Color inactiveColorButton;
    std::vector<Handle<CameraSettingsElement>> buttons;  ///< In the order of the cameras.

    /// Every camera is on that the scene has no toggle for.
    static bool IsCameraActive(int index);
    void ToggleButtons(CameraSettingsElement& toggle);
    /// "True" or "False" for each camera, joined by commas.
    std::string GetActiveCameraString() const;
    int GetActiveCameraCount() const;

    void Awake() override;

private:
    void Set(CameraSettingsElement& toggle, bool isActive) const;
};

}  // namespace quib
