#include "garage/paint/color_main_menu_parts.h"

#include "platform/ui.h"

namespace quib {
namespace {

// The values from which a colour and a grey are light enough for a black icon.
constexpr float kLightColor = 0.8f;
constexpr float kLightGrey = 0.6f;

}  // namespace

void ColorMainMenuParts::SetColors(Color color) {
    if (!uiSprite) uiSprite = GetComponent<UISprite>();
    if (!uiButton) uiButton = GetComponent<UIButton>();
    uiSprite->color = color;
    uiButton->disabledColor = uiButton->pressedColor = uiButton->hoverColor = color;
    uiButton->SetDefaultColor(color);
}

void ColorMainMenuParts::Tint(Color color) {
    const auto [darkest, value] = std::minmax({color.r, color.g, color.b});
    uiLogoSprite->color = value < (darkest == value ? kLightGrey : kLightColor) ? kWhite : kBlack;
    SetColors(color.WithAlpha(1));
}

}  // namespace quib
