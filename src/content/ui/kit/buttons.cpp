/*
 * Builds the clickable pieces on top of BlankButton, which supplies the plate, the button and the
 * menu sounds. The others take the button's face as a slot and cut it up for icons and labels, so
 * these belong to the button. A Look sets the plate's colour through PlateOf and the colour of
 * what is on it through InkOf. Stepper and ListRow return several widgets together, for the caller
 * to fill and listen to.
 */
#include "content/ui/kit/basics.h"
#include "content/ui/kit/controls.h"
#include "shell/sound/menu_sounds.h"

namespace quib::kit {
namespace {

constexpr float kDisabledAlpha = 0.35f;
constexpr float kIconSize = 26;
constexpr float kIconShare = 0.56f;  ///< Of an icon button's shorter side.
constexpr float kCaptionedIconShare = 0.44f;
constexpr float kCaptionSize = 13;
constexpr float kTextMargin = 12;
constexpr float kTabMarkThickness = 4;
constexpr Color kSolidGradient{0.92f, 0.84f, 0.8f};

Color PlateOf(Look look) {
    const Theme& theme = GetTheme();
    switch (look) {
        case Look::Normal: return theme.control;
        case Look::Primary: return theme.accent;
        case Look::Danger: return theme.danger;
        // The plate is still made, as it carries the button; it just does not show.
        case Look::Plain: return kClear;
        case Look::Glass: return theme.glass;
    }
    return kClear;
}

Slot FaceOf(const UIButton& button) {
    return *button.GetComponent<UIRect>();
}

}  // namespace

// Only the accent plate needs its own ink; the others, danger included, take the normal text
// colour.
Color InkOf(Look look) {
    return look == Look::Primary ? GetTheme().onAccent : GetTheme().text;
}

UIButton& BlankButton(const Slot& slot, std::string name, Look look) {
    UISprite& plate = Box(slot, std::move(name), PlateOf(look));
    if (look == Look::Primary || look == Look::Danger) plate.gradient = kSolidGradient;
    if (look == Look::Glass) plate.edge = GetTheme().edge;
    auto& button = plate.GetNode().AddComponent<UIButton>();
    button.disabledAlpha = kDisabledAlpha;
    // The controls over the world have the sounds of play instead.
    if (look != Look::Glass) plate.GetNode().AddComponent<MenuSoundsElement>();
    return button;
}

UIButton& Button(const Slot& slot, std::string name, std::string text, Look look,
                 std::string icon) {
    const Theme& theme = GetTheme();
    UIButton& button = BlankButton(slot, std::move(name), look);
    Slot face = FaceOf(button).Inset(kTextMargin, 0);
    Align align = Align::Center;
    if (!icon.empty()) {
        // The icon and the text are centred as a pair.
        const float textWidth = LayOutText(text, theme.button.style, {}).size.x;
        // What is left of the width after icon, gap and text. With a face of 176, a gap of 8 and a
        // text of 80 it is 62, so the icon starts 31 in. Text too long for the face gives 0, and
        // the pair starts at the margin.
        const float spare = std::max(0.0f, face.Size().x - kIconSize - theme.gap - textWidth);
        // The strip cut off here stays empty and only pushes the icon to the right.
        face.Left(spare / 2, 0);
        Icon(face.Left(kIconSize), "Icon", std::move(icon), InkOf(look));
        align = Align::Start;
    }
    Text(face, "Label", std::move(text), theme.button, align).color = InkOf(look);
    return button;
}

UIButton& IconButton(const Slot& slot, std::string name, std::string icon, Look look,
                     std::string caption) {
    UIButton& button = BlankButton(slot, std::move(name), look);
    const Slot face = FaceOf(button);
    // The shorter side sets the icon's size, so it fits wide and tall buttons alike: a side of 50
    // gives an icon of 28.
    const float side = std::min(slot.Size().x, slot.Size().y);
    if (caption.empty()) {
        Icon(face.Aligned(Vector2(side * kIconShare)), "Icon", std::move(icon), InkOf(look));
        return button;
    }

    constexpr float kCaptionRoom = kCaptionSize + 5;
    const float iconSize = side * kCaptionedIconShare;
    // Icon and caption are centred as one block. With a side of 100 the icon is 44 and the block
    // 62 high.
    Slot pair = face.Aligned({slot.Size().x - kTextMargin / 2, iconSize + kCaptionRoom});
    Icon(pair.Row(iconSize, 0), "Icon", std::move(icon), InkOf(look));
    UILabel& label = Text(pair, "Label", std::move(caption), GetTheme().caption, Align::Center);
    // Replaces the theme's caption size, to match the room reserved in kCaptionRoom.
    label.style.size = kCaptionSize;
    label.color = InkOf(look);
    return button;
}

UIButton& Tab(const Slot& slot, std::string name, std::string icon, std::string caption) {
    UIButton& tab =
        IconButton(slot, std::move(name), std::move(icon), Look::Normal, std::move(caption));
    const Slot foot = FaceOf(tab).Aligned({slot.Size().x / 2, kTabMarkThickness}, {0, -1});
    Node& mark = Box(foot, "Mark", GetTheme().accent, UISprite::kRound).GetNode();
    auto& grow = mark.AddComponent<TweenScale>();
    grow.from = {0, 1, 1};
    // Puts the mark at zero width at once, so that a new tab does not look selected before the
    // tween is played.
    grow.ResetToBeginning();
    return tab;
}

StepperParts Stepper(const Slot& slot, std::string name, std::string caption) {
    const Theme& theme = GetTheme();
    Slot face = Box(slot, std::move(name), theme.well);
    UIButton& previous = IconButton(face.Left(theme.rowHeight), "Previous", "chevron_left");
    UIButton& next = IconButton(face.Right(theme.rowHeight), "Next", "chevron_right");
    // The buttons are already cut off, so this is centred in the space between them.
    Slot texts = face.Aligned(
        {face.Size().x, theme.caption.style.size + theme.value.style.size + theme.gap});
    // The gap is split between the lines: with sizes of 14 and 18 and a gap of 8, the caption gets
    // 18 of the 40 and the value the other 22.
    const Slot upper = texts.Row(theme.caption.style.size + theme.gap / 2, 0);
    return {previous, next,
            Text(upper, "Caption", std::move(caption), theme.caption, Align::Center),
            Text(texts, "Value", "", theme.value, Align::Center)};
}

ListRowParts ListRow(const Slot& slot, std::string name, std::string icon, std::string title,
                     std::string detail, std::string value) {
    const Theme& theme = GetTheme();
    UIButton& button = BlankButton(slot, std::move(name));
    Slot face = FaceOf(button).Inset(kTextMargin, theme.gap / 2);
    const bool hasIcon = !icon.empty();
    // Without an icon the sprite is still made, in a slot of no width, so that the returned parts
    // are complete and the text starts at the margin.
    UISprite& sprite = Icon(face.Left(hasIcon ? kIconSize : 0, hasIcon ? kTextMargin : 0), "Icon",
                            std::move(icon), theme.mutedText);
    // A third of what the icon has left over.
    UILabel& amount =
        Text(face.Right(face.Size().x / 3), "Value", std::move(value), theme.button, Align::End);
    amount.color = theme.accent;

    const std::vector<Slot> lines = face.Cells(1, 2, 0);
    // With no detail the heading takes the full height and so sits in the middle. The detail label
    // is made all the same, empty, in the lower line; text put there later would share that space
    // with the heading.
    UILabel& heading = Text(detail.empty() ? face : lines[0], "Label", std::move(title));
    return {button, sprite, heading, Text(lines[1], "Detail", std::move(detail), theme.caption),
            amount};
}

}  // namespace quib::kit
