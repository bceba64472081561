#include "garage/paint/color_picker.h"

#include <algorithm>
#include <ranges>

#include "garage/paint/color_hsv.h"
#include "platform/render/texture.h"
#include "platform/ui.h"

namespace quib {
namespace {

constexpr Color kMidGrey = Color::Hex(0x7f7f7f);

Color PixelOfRow(const Image& strip, int row) {
    return strip.At(strip.width / 2, row);
}

/// The slider value of the lowest row whose pixel has the least `distance`.
float NearestRow(const Image& strip, auto distance) {
    const int row = std::ranges::min(std::views::iota(0, strip.height), {},
                                     [&](int y) { return distance(PixelOfRow(strip, y)); });
    return static_cast<float>(row) / strip.height;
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

void ColorPicker::ShowHue(const ColorHSV& paint) {
    const auto distance = [&](Color pixel) {
        const ColorHSV candidate(pixel);
        return candidate.s == 0 ? 360 : std::abs(DeltaAngle(candidate.h, paint.h));
    };
    Slider().SetValueSilently(paint.s == 0 ? 1 : NearestRow(Picture(), distance));
}

void ColorPicker::ShowShade(const ColorHSV& paint) {
    color = ShadeOf(paint);
    // A paint that is both dark and pale is nowhere on the strip; its darkness places it.
    const Color target = color.r < 1 ? color.WithAlpha(1) : color;
    Slider().SetValueSilently(NearestRow(Picture(), [&](Color pixel) {
        return std::abs(pixel.r - target.r) + std::abs(pixel.a - target.a);
    }));
}

}  // namespace quib
