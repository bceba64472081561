/// The controls that are tapped. Each sits on the node of a rectangle, which it makes touchable.
#pragma once

#include <optional>

#include "platform/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"

namespace quib {

/// Reports presses and clicks, and tints a widget by its state. Disabling it greys it out: it
/// still covers what is under it, but reports nothing.
class UIButton final : public Component, public PressListener {
public:
    Handle<UIWidget> target;  ///< What is tinted; the node's own widget when empty.
    /// A state without a colour of its own gets one from the default colour.
    std::optional<Color> hoverColor;
    std::optional<Color> pressedColor;
    std::optional<Color> disabledColor;
    float disabledAlpha = 1;  ///< Fades the node with its children while the button is disabled.

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    /// The button whose event is being raised.
    static Handle<UIButton> Current() { return current; }

    /// At first it is the target's own colour.
    Color DefaultColor() const;
    /// Shows at once.
    void SetDefaultColor(Color color);
    bool IsPressed() const { return isPressed; }

    void Awake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void Update() override;
    void OnPress(bool isDown) override;
    void OnClick() override { Raise(onClick); }
    void OnHover(bool isOver) override;

private:
    Handle<UIWidget> Target() const;
    Color StateColor() const;
    void ShowState();
    void Raise(const Event<>& event);

    static inline Handle<UIButton> current;

    std::optional<Color> defaultColor;
    float fade = 1;  ///< How far the tint has gone towards the state's colour, 0..1.
    bool isPressed = false;
    bool isHovered = false;
};

/// An on/off switch that a click flips.
class UIToggle final : public Component, public PressListener {
public:
    /// One of a choice: a click only turns it on, and its siblings that are marked so go off.
    bool isExclusive = false;
    Event<bool> onChange;
    /// For the look: also raised when the toggle appears, and for a change that is not reported.
    Event<bool> onShow;

    bool Value() const { return isOn; }
    void SetValue(bool on);
    void SetValueSilently(bool on);

    void Awake() override { GetComponent<UIRect>()->isTouchable = true; }
    void OnEnable() override { onShow(isOn); }
    void OnClick() override { SetValue(isExclusive || !isOn); }

private:
    void Change(bool on, bool isReported);

    bool isOn = false;
};

}  // namespace quib
