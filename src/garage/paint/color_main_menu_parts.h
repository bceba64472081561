/// A button that wears one of the truck's colours.
#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

namespace quib {

class UIButton;
class UISprite;

class ColorMainMenuParts : public Component {
public:
    Handle<UISprite> uiSprite;      ///< The node's own unless the scene sets another.
    Handle<UIButton> uiButton;      ///< The node's own.
    Handle<UISprite> uiLogoSprite;  ///< The icon on it.

    /// Gives the sprite this colour in every state of the button.
    void SetColors(Color color);
    /// The same with the colour made opaque, and the icon black or white to stand out from it.
    void Tint(Color color);
};

}  // namespace quib
