/// A strip of colours with a slider on it; the slider's value is a row of the strip's picture.
///
/// The hue strip runs through the pure hues and has greys in its top rows. The shade strip is
/// tinted with the hue: its lower half rises from black to white, which gives the colour's value,
/// and in its upper half the white fades away, which gives the saturation.
#pragma once

#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/component.h"

namespace quib {

class UISlider;
class UISprite;
class UITexture;
struct ColorHSV;
struct Image;

/// It sits on the slider's node.
class ColorPicker : public Component {
public:
    Handle<UISprite> currentColor;  ///< The swatch.
    Handle<UITexture> uiTexture;
    bool isRainbow = false;  ///< The hue strip, not the shade strip.
    /// The player has moved the slider to this pixel.
    Event<Color> OnColorChanged;

    Color color = kWhite;  ///< What the strip contributes to the paint.

    /// Moves the slider to where this paint lies, without reporting a change.
    void SetColorPos(Color paint);

    void Awake() override;

private:
    void FindPosition();
    void ShowHue(const ColorHSV& paint);
    void ShowShade(const ColorHSV& paint);
    const Image& Picture() const;
    UISlider& Slider() const;
};

}  // namespace quib
