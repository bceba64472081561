#include "garage/paint/color_picker.h"

#include <algorithm>
#include <optional>

#include "garage/paint/color_hsv.h"
#include "platform/render/texture.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr Color kMidGrey = Color::Hex(0x7f7f7f);

Color PixelOfRow(const Image& strip, int row) {
    return strip.At(strip.width / 2, row);
}

/// The slider value of the row of the first pixel, from the bottom row up, that `matches`; none
/// when no pixel does.
std::optional<float> RowOfFirst(const Image& strip, auto matches) {
    for (int i = 0; i < strip.width * strip.height; ++i) {
        if (matches(strip.At(i % strip.width, i / strip.width)))
            return static_cast<float>(i / strip.width) / strip.height;
    }
    return std::nullopt;
}

/// Whole fiftieths, the steps in which the shade strip is searched.
int Fiftieths(float share) {
    return static_cast<int>(share * 50);
}

/// The shade strip's pixel for a paint. Greys take the whole strip, from black up to white.
Color ShadeOf(const ColorHSV& paint) {
    const float value = std::min(paint.v, 1.0f);
    if (paint.s == 0)
        return kWhite.Scaled(std::min(2 * value, 1.0f)).WithAlpha(std::min(2 - 2 * value, 1.0f));
    return kWhite.Scaled(value).WithAlpha(paint.s);
}

}  // namespace

void ColorPicker::Awake() {
    Slider().onChange.Subscribe(this, &ColorPicker::FindPosition);
}

const Image& ColorPicker::Picture() const {
    return uiTexture->texture->GetImage();
}

UISlider& ColorPicker::Slider() const {
    return *GetComponent<UISlider>();
}

void ColorPicker::FindPosition() {
    const Image& strip = Picture();
    color = PixelOfRow(
        strip, std::clamp(static_cast<int>(Slider().Value() * strip.height), 1, strip.height - 1));
    if (isRainbow) currentColor->color = color;
    OnColorChanged(color);
}

void ColorPicker::SetColorPos(Color paint) {
    const ColorHSV hsv(paint);
    const Color hue = hsv.s == 0 ? kMidGrey : ColorHSV(hsv.h, 1, 1).ToColor();
    if (isRainbow) {
        currentColor->color = color = hue;
        ShowHue(hsv);
    } else {
        currentColor->color = paint;
        uiTexture->color = hue;
        ShowShade(hsv);
    }
}

/// A paint that the strip does not hold exactly leaves the slider where it is.
void ColorPicker::ShowHue(const ColorHSV& paint) {
    if (paint.s == 0) return Slider().SetValueSilently(1);
    const float hue = ColorHSV(ColorHSV(paint.h, 1, 1).ToColor()).h;
    const auto row = RowOfFirst(Picture(), [hue](Color pixel) { return ColorHSV(pixel).h == hue; });
    if (row) Slider().SetValueSilently(*row);
}

/// A grey lies on the strip's lower half, which a grey's slider spans whole.
void ColorPicker::ShowShade(const ColorHSV& paint) {
    color = ShadeOf(paint);
    const float value = std::min(paint.v, 1.0f);
    const float alpha = paint.v < 1 ? 1 : paint.s;
    const auto row = RowOfFirst(Picture(), [&](Color pixel) {
        return Fiftieths(ColorHSV(pixel).v) == Fiftieths(value) &&
               Fiftieths(pixel.a) == Fiftieths(alpha);
    });
    if (row) Slider().SetValueSilently(paint.s == 0 ? 2 * *row : *row);
}

}  // namespace quib
