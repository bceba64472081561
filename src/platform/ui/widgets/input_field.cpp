/*
 * Edits a text kept as code points, so that the caret and erasing move by characters and not by
 * bytes. One field at a time is selected, and ReadKeyboard hands it the keystrokes. Take lets Edit
 * change the text and then raises the events, while Show derives the label, caret, marking and
 * scrolling from the state.
 */
#include "platform/ui/widgets/input_field.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/ui/stacking.h"
#include "platform/ui/text/utf8.h"

namespace quib {
namespace {

constexpr char32_t kPasswordDot = U'\u2022';
constexpr double kBlinkPeriod = 1;  ///< Seconds.

bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7f';
}

}  // namespace

std::string UIInput::Value() const {
    return EncodeUtf8(characters);
}

void UIInput::SetValue(std::string_view value) {
    if (value == Value()) return;
    characters.clear();
    // Insert writes at the caret, so it must be back at 0 first. What Insert drops is missing from
    // the new value.
    caretIndex = 0;
    Insert(value);
    Raise(onChange);
}

void UIInput::Select() {
    if (!IsActiveAndEnabled() || selected == this) return;
    // Replaces a field selected before without deselecting it, so text entry stays on. A mark left
    // on that field goes when it is selected again, through MoveCaret.
    selected = this;
    MoveCaret(characters.size());
    Input::SetTextEntry(true);
}

void UIInput::Deselect() {
    isAllMarked = false;
    if (selected != this) return;
    selected = {};
    Input::SetTextEntry(false);
}

void UIInput::OnPress(bool isDown) {
    if (!isDown) return;
    Select();
    const float x = LocalPointOf(label->GetNode(), UIPointer::Position()).x;
    const auto gapTo = [&](size_t count) { return std::abs(WidthOfFirst(count) - x); };
    // Counts from 0 to the full length, so the caret can also go after the last character. With
    // gaps at 0, 10 and 22, a press at 17 picks the third.
    MoveCaret(std::ranges::min(std::views::iota(size_t{0}, characters.size() + 1), {}, gapTo));
}

void UIInput::ReadKeyboard() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Looked up anew for each stroke, as the one before may have moved the selection: a letter
        // after a tab goes to the next field.
        if (const Handle<UIInput> input = selected) input->Take(stroke);
    }
}

void UIInput::Take(const Keystroke& stroke) {
    const std::u32string before = characters;
    Edit(stroke);
    // A stroke without effect, such as backspace at the beginning, is not reported.
    if (characters != before) Raise(onChange);

    if (stroke.key == "tab") SelectNeighbor(stroke.isShiftHeld ? -1 : 1);
    // Editing and tab repeat while a key is held; escape and enter do not.
    if (stroke.isRepeat) return;
    if (stroke.key == "escape") Deselect();
    if (stroke.key == "enter") {
        // Comes before the event, so that a handler can select the field again.
        Deselect();
        Raise(onSubmit);
    }
}

void UIInput::Edit(const Keystroke& stroke) {
    const std::string& key = stroke.key;
    const bool pastes = stroke.isCtrlHeld && key == "v";
    const std::string typed = pastes ? Input::Clipboard() : stroke.text;
    if (stroke.isCtrlHeld && key == "a") {
        isAllMarked = !characters.empty();
    } else if (isAllMarked && (key == "backspace" || key == "delete" || pastes || !typed.empty())) {
        // Typing replaces the marked text. MoveCaret also takes off the mark, and puts the caret
        // where Insert begins.
        characters.clear();
        MoveCaret(0);
        Insert(typed);
    } else if (key == "backspace") {
        // At the beginning this passes -1, which Erase ignores.
        Erase(caretIndex - 1);
    } else if (key == "delete") {
        Erase(caretIndex);
    } else if (key == "leftArrow") {
        MoveCaret(caretIndex - 1);
    } else if (key == "rightArrow") {
        MoveCaret(caretIndex + 1);
    } else if (key == "home") {
        MoveCaret(0);
    } else if (key == "end") {
        MoveCaret(characters.size());
    } else {
        Insert(typed);
    }
}

void UIInput::Insert(std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        // Pasted line breaks are dropped and the rest is joined: "a", a newline and "b" become
        // "ab".
        if (IsControl(character) || characters.size() >= characterLimit) continue;
        characters.insert(caretIndex, 1, character);
        MoveCaret(caretIndex + 1);
    }
}

void UIInput::Erase(int index) {
    if (index < 0 || index >= characters.size()) return;
    characters.erase(index, 1);
    MoveCaret(index);
}

void UIInput::MoveCaret(int index) {
    isAllMarked = false;
    // Callers may pass one step beyond either end. The new time below restarts the blinking, so a
    // caret that moves is visible.
    caretIndex = std::clamp<int>(index, 0, characters.size());
    lastEditTime = Time::RealNow();
}

void UIInput::SelectNeighbor(int direction) {
    std::vector<StackedRect> stack;
    StackRects(stack);
    std::vector<Handle<UIInput>> inputs;
    for (const StackedRect& entry : stack) {
        const Handle<UIInput> input = entry.rect->GetComponent<UIInput>();
        if (input && input->IsEnabled()) inputs.push_back(input);
    }
    const auto own = std::ranges::find(inputs, Handle<UIInput>(this));
    if (own == inputs.end()) return;
    // Adding the count keeps the index from going negative: from 0 back among three fields is (0 -
    // 1 + 3) % 3 = 2.
    inputs[(own - inputs.begin() + direction + std::ssize(inputs)) % std::ssize(inputs)]->Select();
}

void UIInput::Raise(const Event<>& event) {
    const Handle<UIInput> outer = std::exchange(current, this);
    event();
    current = outer;
}

std::string UIInput::Shown(size_t count) const {
    // One dot for each character, so caret positions count the same in a password.
    return EncodeUtf8(isPassword ? std::u32string(count, kPasswordDot)
                                 : characters.substr(0, count));
}

float UIInput::WidthOfFirst(size_t count) const {
    // The empty box sets no limit, so the text is measured at full size and not cut.
    return LayOutText(Shown(count), label->style, {}).size.x;
}

void UIInput::Show() {
    const bool isSelected = selected == this;
    label->text = characters.empty() ? placeholder : Shown(characters.size());
    label->color = characters.empty() ? placeholderColor : activeTextColor;
    if (focusRing) focusRing->SetEnabled(isSelected);
    const double sinceEdit = Time::RealNow() - lastEditTime;
    caret->SetEnabled(isSelected && !isAllMarked &&
                      std::fmod(sinceEdit, kBlinkPeriod) < kBlinkPeriod / 2);

    const Rect view = label->GetComponentInParent<UIPanel>()->LocalRect();
    const float room = view.width - caret->size.x;
    const float caretX = isSelected ? WidthOfFirst(caretIndex) : 0;
    // Slides back when the text gets shorter, so that no room is wasted after it. For a text
    // shorter than the room this is negative, and the clamp below brings it to 0 or more.
    slide = std::min(slide, label->Layout().size.x - room);
    // Keeps the caret in view: with a room of 100 and the caret at 180, a slide of 0 becomes 80.
    // An unselected field has its caret at 0 and so shows its beginning.
    slide = Clamp(slide, std::max(caretX - room, 0.0f), caretX);
    label->GetNode().SetLocalPosition({view.x - slide, 0, 0});
    caret->GetNode().SetLocalPosition({view.x - slide + caretX + caret->size.x / 2, 0, 0});
    if (!marking) return;
    marking->SetEnabled(isSelected && isAllMarked);
    const float width = WidthOfFirst(characters.size());
    marking->size = {width, caret->size.y};
    marking->GetNode().SetLocalPosition({view.x - slide + width / 2, 0, 0});
}

}  // namespace quib
