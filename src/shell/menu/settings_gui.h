/// The tabs of the settings screen. One is active at a time, and shows its block of controls.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer.h"

namespace quib {

class UIButton;
class UISprite;

class SettingsButton : public Component, public PressListener {
public:
    /// Every one that has woken and still exists.
    static inline std::vector<Handle<SettingsButton>> buttons;

    Handle<UISprite> sprite;  ///< The icon, which the button tints.
    Handle<UIButton> button;
    Handle<UISprite> bg;
    Handle<Node> controls;
    bool isStartingActive = false;

    void Awake() override { buttons.push_back(this); }
    void OnDestroy() override { std::erase(buttons, Handle<SettingsButton>(this)); }
    void OnPress(bool isDown) override;
};

class SettingsGUI : public Singleton<SettingsGUI> {
public:
    Color activeColorBg;
    Color inactiveColorBg;
    Color activeColorButton;
    Color inactiveColorButton;

    void ToggleButtons(const SettingsButton& currentButton) const;

    void Start() override { StartRoutine(ShowStartingTabIE()); }

private:
    Routine ShowStartingTabIE();
    void SetActive(SettingsButton& tab, bool isActive) const;
};

}  // namespace quib
