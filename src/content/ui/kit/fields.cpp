/*
 * Builds the pieces that take input: sliders, switches, segments, text fields and popup lists.
 * Each function makes a node with the given name, cuts its area into slots for boxes and text, and
 * puts the component that takes the touches on that same node, pointing it at the parts it has to
 * move or fill. Toggles are drawn by tweens that listen to onShow, so no code here redraws them.
 */
#include "content/ui/kit/basics.h"
#include "content/ui/kit/controls.h"

namespace quib::kit {
namespace {

constexpr float kCaptionShare = 0.36f;  ///< Of a slider row's width.
constexpr float kTrackThickness = 8;
constexpr float kThumbSize = 26;
constexpr float kThumbShadow = 4;
constexpr Vector2 kSwitchSize{58, 32};
constexpr float kSwitchTime = 0.15f;  ///< Seconds.
constexpr float kSegmentInset = 4;
constexpr float kTextMargin = 16;
constexpr float kArrowSize = 28;
constexpr Vector2 kCaretSize{2, 24};
constexpr float kFocusRingWidth = 3;

UISprite& Thumb(const Slot& slot) {
    UISprite& thumb =
        Box(slot.Aligned(Vector2(kThumbSize)), "Thumb", GetTheme().text, UISprite::kRound);
    thumb.shadow = kThumbShadow;
    return thumb;
}

/// Adds a tween that is at its end while the toggle is on.
template <class Tween, class Value>
void Follow(UIToggle& toggle, Node& node, const Value& off, const Value& on) {
    // The reset comes before the subscription, so the node starts out with its off look until the
    // toggle reports otherwise.
    auto& tween = node.AddComponent<Tween>();
    tween.from = off;
    tween.to = on;
    tween.duration = kSwitchTime;
    tween.ResetToBeginning();
    toggle.onShow.Subscribe(&tween, &UITween::Play);
}

}  // namespace

UISlider& Slider(const Slot& slot, std::string name) {
    const Theme& theme = GetTheme();
    const Slot face = slot.Group(std::move(name));
    // The track is one thumb shorter than the slot, so the thumb stays inside it even at the ends.
    // In a slot 300 wide the track is 274, which is also what endMargin leaves: 300 less 13 at
    // either side.
    const Slot track = face.Aligned({slot.Size().x - kThumbSize, kTrackThickness});
    Box(track, "Track", theme.control, UISprite::kRound);
    return face.GetNode().AddComponent<UISlider>([&](UISlider& slider) {
        slider.foreground = Box(track, "Fill", theme.accent, UISprite::kRound);
        slider.thumb = Thumb(face).GetNode();
        slider.endMargin = kThumbSize / 2;
    });
}

UISlider& SliderRow(Slot slot, std::string name, std::string caption) {
    // Left takes the caption's strip off the local copy of the slot, and the slider gets the rest.
    // Of 500 units the caption has 180 and the slider 320 less the gap. The name is still needed
    // here, so it is moved only afterwards.
    Text(slot.Left(slot.Size().x * kCaptionShare), name + "Caption", std::move(caption));
    return Slider(slot, std::move(name));
}

UIToggle& ToggleRow(const Slot& slot, std::string name, std::string caption) {
    const Theme& theme = GetTheme();
    Slot face = slot.Group(std::move(name));
    auto& toggle = face.GetNode().AddComponent<UIToggle>();
    // Right shrinks the face, so it has to run before the label is laid out, or the text would lie
    // under the switch.
    const Slot track = Box(face.Right(kSwitchSize.x).Aligned(kSwitchSize), "Switch", theme.control,
                           UISprite::kRound);
    Text(face, "Label", std::move(caption));

    // The thumb goes (58 - 32) / 2 = 13 units to either side. Its centre then lies 16 from the end
    // of the track, the radius of the round end, which leaves an even rim of 3 around it.
    const Vector3 travel = kRight * (kSwitchSize.x - kSwitchSize.y) / 2.0f;
    Follow<TweenColor>(toggle, track.GetNode(), theme.control, theme.accent);
    Follow<TweenPosition>(toggle, Thumb(track).GetNode(), -travel, travel);
    return toggle;
}

std::vector<Handle<UIToggle>> Choice(const Slot& slot, std::string name,
                                     const std::vector<std::string>& options) {
    const Theme& theme = GetTheme();
    const Slot well = Box(slot, std::move(name), theme.well);
    // The cells touch; the inset of the plates alone leaves 8 units between neighbours and 4 at
    // the rim of the well.
    const std::vector<Slot> cells = well.Cells(options.size(), 1, 0);
    std::vector<Handle<UIToggle>> toggles;
    for (size_t i = 0; i < options.size(); ++i) {
        const Slot face = cells[i].Group(options[i]);
        auto& toggle = face.GetNode().AddComponent<UIToggle>();
        toggle.isExclusive = true;
        UISprite& plate = Box(face.Inset(kSegmentInset), "Plate", theme.accent,
                              theme.controlRadius - kSegmentInset / 2);
        UILabel& label =
            Text(face.Inset(2 * kSegmentInset), "Label", options[i], theme.button, Align::Center);
        Follow<TweenAlpha>(toggle, plate.GetNode(), 0.0f, 1.0f);
        Follow<TweenColor>(toggle, label.GetNode(), theme.mutedText, theme.onAccent);
        toggles.emplace_back(toggle);
    }
    // There must be at least one option: with none, at() throws std::out_of_range.
    toggles.at(0)->SetValueSilently(true);
    return toggles;
}

UIInput& TextField(const Slot& slot, std::string name, std::string placeholder) {
    const Theme& theme = GetTheme();
    const Slot face = Box(slot, std::move(name), theme.field);
    UISprite& ring = Box(face.Inset(-1), "Focus", theme.accent);
    ring.lineWidth = kFocusRingWidth;
    // Marking, label and caret all go under this clipping panel, so a long text is cut off 16
    // units from the sides of the field.
    auto& view = face.Inset(kTextMargin, 0).Add<UIPanel>("View");
    view.clips = true;

    return face.GetNode().AddComponent<UIInput>([&](UIInput& input) {
        input.placeholder = std::move(placeholder);
        input.focusRing = ring;
        // Behind the text, which stays readable through it.
        Color marked = theme.accent;
        marked.a = 0.5f;
        input.marking = Box(Slot(view).Aligned(kCaretSize), "Marking", marked, 0);
        input.label = Text(Slot(view).Aligned({}), "Label", "");
        input.caret = Box(Slot(view).Aligned(kCaretSize), "Caret", kBlack, 0);
    });
}

UIPopupList& PopupList(const Slot& slot, std::string name, std::string prompt,
                       std::vector<std::string> items) {
    const Theme& theme = GetTheme();
    UIButton& button = BlankButton(slot, std::move(name));
    // Taken from the button's own rectangle, so the parts become its children. The arrow's strip
    // comes off first, which makes the prompt end before it.
    Slot face = Slot(*button.GetComponent<UIRect>()).Inset(kTextMargin, 0);
    Icon(face.Right(kArrowSize), "Icon", "expand_more", theme.mutedText);

    auto& list = button.GetNode().AddComponent<UIPopupList>();
    list.items = std::move(items);
    list.label = Text(face, "Label", std::move(prompt));
    list.background = theme.popup;
    list.highlight = theme.accent;
    list.cornerRadius = theme.controlRadius;
    return list;
}

}  // namespace quib::kit
