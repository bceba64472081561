/// The garage's tab bar. One tab is open at a time: it plays its tweens, carries the highlight and
/// has its panel slid in. The tabs take the colour of the truck's paint.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/singleton.h"

namespace quib {

class MainMenuItems;
class UITween;

class MainMenuItem : public Component {
public:
    Handle<Node> defaultSelectedItem;  ///< When it is set, the tab counts on a highlight.
    float openDuration = 0.4f;         ///< s.
    float closeDuration = 0.1f;        ///< s.
    bool canBeBlockedByFullCart = false;

    bool isOpen = false;
    Handle<MainMenuItems> items;

    /// For a press: closes every tab but the pressed one. A blocked tab opens the cart instead.
    void Open();
    /// Closes every tab of another name, whatever the cart holds.
    void Open(const std::string& name);
    void Close();

    void Awake() override;

private:
    void PlayTweens(bool open);
    void ShowContent();

    std::vector<Handle<UITween>> tweens;  ///< On and under the node.
};

class MainMenuItems : public Singleton<MainMenuItems> {
public:
    Handle<MainMenuItem> defaultItem;  ///< Opens whenever the garage is entered.
    std::vector<Handle<MainMenuItem>> items;

    /// Closes all tabs but the one being pressed; none without a press.
    void Close();
    /// Closes all tabs of another name.
    void Close(const std::string& name);
    void TurnOnDefualtItem();
    /// Opens the tabs of this name and turns the menu camera to their view.
    void OpenAndLookAt(const std::string& name);
    /// Puts away every panel but the default tab's, without a slide. Until then they are active out
    /// of sight, so that their components wake with the scene.
    void StartClose();
    void ColorChanged(Color newColor);

    void Awake() override;

private:
    Color oldColor = kClear;
};

}  // namespace quib
