/*
 * Makes the display pieces by adding a widget to a slot and styling it from the theme. Sprites go
 * through Box and labels through Text, so a change to either reaches the pieces built on it. What
 * is returned is the live widget, which callers may go on to restyle.
 */
#include "content/ui/kit/basics.h"

namespace quib::kit {
namespace {

constexpr float kTitleIconSize = 32;
constexpr float kBarThickness = 8;
constexpr Color kTextShadow = kBlack.WithAlpha(0.6f);

}  // namespace

UISprite& Box(const Slot& slot, std::string name, Color color, float cornerRadius) {
    auto& box = slot.Add<UISprite>(std::move(name));
    box.color = color;
    box.cornerRadius = cornerRadius;
    return box;
}

UISprite& Icon(const Slot& slot, std::string name, std::string icon, Color color) {
    UISprite& sprite = Box(slot, std::move(name), color);
    sprite.icon = std::move(icon);
    return sprite;
}

UILabel& Text(const Slot& slot, std::string name, std::string text, const TextRole& role,
              Align align) {
    auto& label = slot.Add<UILabel>(std::move(name));
    label.text = std::move(text);
    label.color = role.color;
    label.style = role.style;
    // Must follow the copy of the role's style, which would overwrite it.
    label.style.align = align;
    return label;
}

UILabel& FloatingText(const Slot& slot, std::string name, std::string text, const TextRole& role,
                      Align align) {
    UILabel& label = Text(slot, std::move(name), std::move(text), role, align);
    label.shadow = kTextShadow;
    return label;
}

UILabel& Title(Slot slot, std::string text, std::string icon) {
    const Theme& theme = GetTheme();
    // Cutting the icon off the left shrinks this function's own copy of the slot; without an icon
    // the text gets the full width.
    if (!icon.empty()) Icon(slot.Left(kTitleIconSize), "TitleIcon", std::move(icon), theme.accent);
    return Text(slot, "Title", std::move(text), theme.title);
}

UILabel& ValueRow(const Slot& slot, std::string name, std::string caption, std::string value) {
    const Theme& theme = GetTheme();
    // The group gives the row a node of its own, under which the two labels can keep fixed names.
    const std::vector<Slot> halves = slot.Group(std::move(name)).Columns(2);
    Text(halves[0], "Caption", std::move(caption)).color = theme.mutedText;
    return Text(halves[1], "Value", std::move(value), theme.value, Align::End);
}

UISprite& Divider(const Slot& slot) {
    return Box(slot.Aligned({slot.Size().x, 1}), "Divider", GetTheme().edge, 0);
}

UIProgressBar& ProgressBar(const Slot& slot, std::string name) {
    const Theme& theme = GetTheme();
    // The bar is at most 8 thick and thinner in a lower slot: one 5 high gets a bar of 5.
    const Slot line = slot.Aligned({slot.Size().x, std::min(slot.Size().y, kBarThickness)});
    const Slot track = Box(line, std::move(name), theme.control, UISprite::kRound);
    return track.GetNode().AddComponent<UIProgressBar>([&](UIProgressBar& bar) {
        // The fill lies in the track's own slot, so a full bar covers the track exactly.
        bar.foreground = Box(track, "Fill", theme.accent, UISprite::kRound);
    });
}

}  // namespace quib::kit
