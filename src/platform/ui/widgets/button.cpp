/*
 * Tints a widget by a button's state, and keeps switches that can exclude each other. Pointer
 * callbacks set the flags and restart the fade, which Update carries towards StateColor; ShowState
 * jumps there at once.
 */
#include "platform/ui/widgets/button.h"

#include "platform/clock.h"

namespace quib {
namespace {

constexpr float kFadeTime = 0.12f;  ///< Seconds.
constexpr float kHoverLight = 0.1f;
constexpr float kPressedLight = 0.28f;

/// The colour under a veil of white, which also shows on a clear one.
Color Lit(Color color, float veil) {
    // White laid over the colour: a clear one under a veil of 0.1 becomes white with an alpha of
    // 0.1, and an opaque one moves a tenth of the way to white.
    const float alpha = Lerp(color.a, 1, veil);
    return Lerp(color, kWhite, veil / alpha).WithAlpha(alpha);
}

}  // namespace

Handle<UIWidget> UIButton::Target() const {
    return target ? target : GetComponent<UIWidget>();
}

Color UIButton::DefaultColor() const {
    if (defaultColor) return *defaultColor;
    return Target() ? Target()->color : kWhite;
}

void UIButton::SetDefaultColor(Color color) {
    defaultColor = color;
    ShowState();
}

Color UIButton::StateColor() const {
    const Color plain = DefaultColor();
    if (!IsEnabled()) return disabledColor.value_or(plain);
    if (isPressed) return pressedColor.value_or(Lit(plain, kPressedLight));
    return isHovered ? hoverColor.value_or(Lit(plain, kHoverLight)) : plain;
}

void UIButton::ShowState() {
    fade = 1;
    // Kept before the target is tinted, or the tint would later be read back as the default
    // colour.
    defaultColor = DefaultColor();
    if (Target()) Target()->color = StateColor();
    // At a disabledAlpha of 1 the rectangle's alpha is left to others.
    if (const Handle<UIRect> rect = GetComponent<UIRect>(); rect && disabledAlpha != 1) {
        rect->alpha = IsEnabled() ? 1 : disabledAlpha;
    }
}

void UIButton::Awake() {
    GetComponent<UIRect>()->isTouchable = true;
    ShowState();
}

void UIButton::OnDisable() {
    isPressed = isHovered = false;
    ShowState();
}

void UIButton::Update() {
    if (fade >= 1 || !Target()) return;
    const float step = Time::RealDelta() / kFadeTime;
    // Dividing by what is left keeps the pace even: steps of 0.25 take 1/4, 1/3, 1/2 and then all
    // of the remaining way.
    Target()->color = Lerp(Target()->color, StateColor(), step / (1 - fade));
    fade += step;
    if (fade >= 1) ShowState();
}

void UIButton::OnPress(bool isDown) {
    isPressed = isDown;
    fade = 0;
    // A press shows at once, as this ends the fade just begun; a release fades.
    if (isDown) ShowState();
    Raise(isDown ? onPress : onRelease);
}

void UIButton::OnHover(bool isOver) {
    isHovered = isOver;
    fade = 0;
}

void UIButton::Raise(const Event<>& event) {
    // A handler may raise another button's event, so the outer one is put back afterwards.
    const Handle<UIButton> outer = std::exchange(current, this);
    event();
    current = outer;
}

void UIToggle::SetValue(bool on) {
    Change(on, true);
}

void UIToggle::SetValueSilently(bool on) {
    Change(on, false);
}

void UIToggle::Change(bool on, bool isReported) {
    // Setting the same value again raises nothing.
    if (std::exchange(isOn, on) == on) return;
    if (on && isExclusive) {
        // The siblings go off, and raise their events, before this toggle raises its own; by then
        // it already counts as on.
        for (const Handle<Node>& sibling : GetNode().Parent()->Children()) {
            const Handle<UIToggle> other = sibling->GetComponent<UIToggle>();
            if (other && other != this && other->isExclusive) other->Change(false, isReported);
        }
    }
    onShow(on);
    if (isReported) onChange(on);
}

}  // namespace quib
