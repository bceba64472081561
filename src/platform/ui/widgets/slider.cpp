/*
 * Keeps a value from 0 to 1 and shows it as a fill and a thumb position. Both setters pass through
 * SetValueSilently, which clamps, snaps and redraws; SetValue then compares the result, so a
 * finger moving within one step raises nothing.
 */
#include "platform/ui/widgets/slider.h"

namespace quib {

void UIProgressBar::SetValue(float newValue) {
    const float oldValue = value;
    SetValueSilently(newValue);
    if (value != oldValue && IsActiveAndEnabled()) onChange();
}

void UIProgressBar::SetValueSilently(float newValue) {
    // NaN differs even from itself and would count as a change each time.
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
    // Five steps snap to quarters: 0.6 becomes 2.4, then 2, then 0.5.
    if (steps > 1) value = Round(value * (steps - 1)) / (steps - 1);
    Show();
}

Vector2 UIProgressBar::Track() const {
    const Rect area = GetComponent<UIRect>()->LocalRect();
    // The flag serves as an index: false picks x, true picks y.
    return {area.Min()[isVertical] + endMargin, area.Max()[isVertical] - endMargin};
}

float UIProgressBar::ValueAt(Vector2 point) const {
    const Vector2 track = Track();
    return InverseLerp(track[0], track[1], point[isVertical]);
}

void UIProgressBar::Show() {
    if (foreground) {
        foreground->fill = isVertical ? UISprite::Fill::Up : UISprite::Fill::Right;
        foreground->fillAmount = value;
    }
    if (thumb) {
        const Vector2 track = Track();
        Vector3 position = thumb->LocalPosition();
        position[isVertical] = Lerp(track[0], track[1], value);
        thumb->SetLocalPosition(position);
    }
}

void UISlider::OnPress(bool isDown) {
    if (isDown) {
        FollowFinger();
    } else {
        onDragFinished();
    }
}

void UISlider::FollowFinger() {
    SetValue(ValueAt(LocalPointOf(GetNode(), UIPointer::Position())));
}

}  // namespace quib
