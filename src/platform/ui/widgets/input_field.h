#pragma once

#include <string>

#include "platform/event.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widgets/label.h"

namespace quib {

struct Keystroke;

/// One line of text that the player types. A touch selects it; Tab goes on to the next input on
/// the screen, and Enter submits. A text longer than the field slides to keep the caret in view.
/// Home and End move the caret to either end, and Ctrl+A marks the whole text, which the next
/// thing typed, pasted or erased replaces.
class UIInput final : public Component, public PressListener {
public:
    /// Has no size and is aligned to the left. It lies in a clipping panel, beside the caret.
    Handle<UILabel> label;
    Handle<UIWidget> caret;
    Handle<UIWidget> focusRing;  ///< Optional; shown while the input is selected.
    Handle<UIWidget> marking;    ///< Optional; lies behind the whole text while it is marked.
    std::string placeholder;     ///< Shown while there is no text.
    Color activeTextColor = kBlack;
    Color placeholderColor{0.5f, 0.5f, 0.5f};
    bool isPassword = false;  ///< Shows a dot for each character.
    int characterLimit = 256;

    Event<> onChange;
    Event<> onSubmit;

    /// The input that has the keyboard.
    static Handle<UIInput> Selected() { return selected; }
    /// The input whose event is being raised.
    static Handle<UIInput> Current() { return current; }

    std::string Value() const;
    void SetValue(std::string_view value);
    void Select();
    void Deselect();

    void Awake() override { GetComponent<UIRect>()->isTouchable = true; }
    void OnEnable() override { Show(); }
    void OnDisable() override { Deselect(); }
    void LateUpdate() override { Show(); }
    void OnPress(bool isDown) override;

private:
    friend class UiSystem;

    /// Hands this frame's typing to the selected input, one keystroke at a time, so that what
    /// comes after a Tab or Enter goes where those leave the keys.
    static void ReadKeyboard();

    void Take(const Keystroke& stroke);
    void Edit(const Keystroke& stroke);
    void Insert(std::string_view typed);
    void Erase(int index);
    void MoveCaret(int index);
    void SelectNeighbor(int direction);
    void Raise(const Event<>& event);
    /// The first characters as they are shown.
    std::string Shown(size_t count) const;
    float WidthOfFirst(size_t count) const;
    void Show();

    static inline Handle<UIInput> selected;
    static inline Handle<UIInput> current;

    std::u32string characters;
    int caretIndex = 0;  ///< Characters before the caret.
    bool isAllMarked = false;
    float slide = 0;          ///< How far the text has moved to the left, design units.
    double lastEditTime = 0;  ///< Real seconds; the caret's blinking starts from here.
};

}  // namespace quib
