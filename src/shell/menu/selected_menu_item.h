/// The pulsing sprite that marks what is selected, by becoming its child.
#pragma once

#include "platform/maths.h"
#include "platform/scene/component.h"

namespace quib {

class UISprite;

class SelectedMenuItem : public Component {
public:
    /// The tab bar's.
    static inline Handle<SelectedMenuItem> instance;

    int colorChangeSpeed = 10;  ///< Runs between black and white per second.
    float colorOpacity = 0.5f;
    Vector2 additionalSize{15};  ///< How much larger it is than what it marks, design units.
    bool isColor = false;        ///< It belongs to another screen, and is not the tab bar's.

    /// Marks what is being pressed.
    void SetPosition();
    /// Does nothing for an empty handle.
    void SetPosition(const Handle<Node>& selectedItem);

    void Awake() override;
    void Update() override;

private:
    Handle<UISprite> uiSprite;
};

}  // namespace quib
